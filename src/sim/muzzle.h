#pragma once
// Where a shot leaves the plane: the muzzle, 19.8 pixels from the centre
// along an angle (or behind, with a negative offset).
#include <cmath>
#include <cstdint>

#include "sim/weapon_table.h"
#include "world/round.h"
#include "world/world.h"
#include "world/wrap32.h"

namespace sim {

struct Point {
  int32_t x, y;
};

inline Point muzzlePoint(const world::OwnPlane& own, long double angle, long double offset = kMuzzleOffset) {
  return {world::add32(own.planex, world::Round(offset * std::cos(angle))),
          world::add32(own.planey, world::Round(offset * std::sin(angle)))};
}

}  // namespace sim
