#pragma once
// One plane as a turned, projected wireframe: its faces painted in slot order
// in the plane's colour, edged in black.
#include <cstdint>

#include "platform/canvas/canvas.h"
#include "render/plane_model.h"

namespace render {

// Angles in degrees. Leaves the pen solid black of width 1 and the brush
// solid in the plane's colour.
void drawoneplane(platform::Canvas& c, const PlaneModel& m, platform::TColor colour, int32_t x, int32_t y,
                  double heading, double roll, double pitch);

}  // namespace render
