#pragma once
// Where the points of the shot figures land. The centre (X, Y) is the shot's
// position rounded; points at a real offset round x or y plus that offset as
// a whole, so they need not sit a whole number of pixels from (X, Y).
#include <array>
#include <cstdint>

#include "platform/canvas/canvas.h"

namespace render {

// The pixel a shot is placed at: (Round(x), Round(y)).
platform::TPoint shotCentre(double x, double y);

// End of the mine's spoke j (1..8): 7 pixels from (x, y) at angle j * pi / 4.
platform::TPoint mineSpokeEnd(double x, double y, int j);

// The explosion star: 10 tips at radius (25 - life) / 2 and 10 inner corners
// at half that; past life 25 the radius turns negative and the same star
// grows again on the far side of the centre.
std::array<platform::TPoint, 20> explosionPoints(double x, double y, int32_t life);

// The crate's red, Round(|sin(life / 5)| * 255): 0..255.
int32_t crateIntensity(int32_t life);

// The crate star: 5 tips at radius 6 and 5 inner corners at radius 3.
std::array<platform::TPoint, 10> cratePoints(double x, double y);

}  // namespace render
