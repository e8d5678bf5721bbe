#pragma once
// The collision pass: the shots in this copy's table against this copy's own
// plane. Bullets and mines hurt and explode, health packs heal, weapon crates
// arm a special weapon; at no health the plane is shot down. A badly damaged
// plane trails smoke.
#include <cstdint>

#include "net/channel.h"
#include "sim/game_shell.h"
#include "world/world.h"

namespace sim {

// A shot whose centre is this close to the plane's centre, or closer, hits.
inline constexpr double kHitRadius = 18;
inline constexpr int32_t kBulletDamage = 5;
inline constexpr int32_t kMineDamage = 15;
inline constexpr int32_t kHealthPackHealing = 20;
inline constexpr int32_t kFullHealth = 99;
// At this health or below the plane smokes.
inline constexpr int32_t kSmokeHealth = 30;

void hitplane(world::World& w, net::Sender& out, GameShell& shell);

}  // namespace sim
