#pragma once
// The homing missile: launched by its key, it picks the first other plane in
// the roster and closes a seventh of the distance to it every world tick,
// showing itself as a mine marker that lives for no tick and hurts nobody.
#include <cstdint>

#include "net/channel.h"
#include "world/world.h"

namespace sim {

// Steps a missile lasts; missiletime holds this between launch and first step.
inline constexpr int32_t kMissileSteps = 100;
// Each step closes this fraction of the remaining distance.
inline constexpr int32_t kMissileHoming = 7;

// One step; called by the world tick while missiletime is above 0.
void movemissile(world::World& w, net::Sender& out);

}  // namespace sim
