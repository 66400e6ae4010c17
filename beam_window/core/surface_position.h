#pragma once

namespace beam {

// A position on the drawing surface in twips: origin at the top-left corner of the client area,
// x to the right, y downward. Computed in double; handed to the surface in single precision.
struct SurfacePosition {
    double x = 0;
    double y = 0;
};

}  // namespace beam
