#pragma once
// The spawn roll of the world tick: now and then a health pack, a mine or a
// weapon crate drifts in from the circle through the window's corners.
#include <cstdint>
#include <optional>

#include "net/channel.h"
#include "world/world.h"

namespace sim {

// Ticks a spawned object lives: 1000 pixels at 2 pixels per tick.
inline constexpr int32_t kSpawnLife = 500;
inline constexpr long double kSpawnDrift = 2;
// Draws per plane in the roster: F is drawn from 0 to 1000 x E - 1.
inline constexpr int32_t kSpawnDrawPerPlane = 1000;

// What a draw F brings in: 1-3 a health pack, 4-16 a mine, 20 a weapon crate.
std::optional<int32_t> spawnKind(int32_t f);
// Sends the object of the given kind from the circle at D degrees, drifting
// towards the window centre.
void sendSpawn(const world::World& w, net::Sender& out, int32_t d, int32_t kind);
// The roll: D := Random(360), then F := Random(E x 1000), both on every call.
void spawnroll(world::World& w, net::Sender& out);

}  // namespace sim
