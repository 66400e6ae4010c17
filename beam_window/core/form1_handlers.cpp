/*
 * Binds Form1's two events to the grid and beam-pattern drawing; a RuntimeError from any operation
 * passes through uncaught.
 */
#include "core/form1_handlers.h"

#include "core/beam_pattern.h"
#include "core/polar_grid.h"

namespace beam {

void form_paint(WindowOperations& form1) { DrawPolarGrid(form1); }

void Command1_Click(WindowOperations& form1) {
    form1.Clear();
    DrawPolarGrid(form1);
    PlotBeamPattern(form1);
}

}  // namespace beam
