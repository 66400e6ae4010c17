#pragma once

#include <cstddef>

#include "core/window_operations.h"

namespace beam {

// The window's Paint: the polar grid alone, with nothing cleared before it.
void form_paint(WindowOperations& form1);

// The Click of Command1 ("CALCOLO"): clear, draw the grid again, plot the beam pattern.
void Command1_Click(WindowOperations& form1);

// The work of each event, as the handlers' counted loops make it: a grid is 39 lines and 660,014 points; a press
// adds a Clear, 18,001 passes of the beam loop, and five reads of Combo1's text in every pass.
inline constexpr std::size_t kGridOperations = 660'053;
inline constexpr std::size_t kBeamPasses = 18'001;
inline constexpr std::size_t kComboReadsPerPress = 5 * kBeamPasses;

}  // namespace beam
