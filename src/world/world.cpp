/*
 * Start-up table reset, roster occupancy count and colour-number drawing for the world state.
 */
#include "world/world.h"

namespace world {

void World::clearTables() {
  for (TShot& s : shots) s = TShot{0, 0, 0, 0, kStartupPlaceholder, 0, 0};
  for (TPlaneInfo& p : planes) p.id = kFreeId;
}

int32_t World::occupiedPlanes() const {
  int32_t n = 0;
  for (const TPlaneInfo& p : planes)
    if (p.id != kFreeId) ++n;
  return n;
}

int32_t newColorNumber(Random& random) {
  const int32_t r = random(255);
  const int32_t g = random(255);
  const int32_t b = random(255);
  // Base 255, not 256: r=1, g=0, b=0 gives 65025, not 65536.
  return r * 65025 + g * 255 + b;
}

}  // namespace world
