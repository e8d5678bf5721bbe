/*
 * Rolls for and sends spawned objects. spawnroll draws an angle and a number scaled by the planes
 * in play. spawnKind turns the number into a kind or into nothing. sendSpawn places the object on
 * the circle of half-diagonal radius around the window centre and drifts it inward at 2 pixels per
 * tick.
 */
#include "sim/spawn.h"

#include <cmath>

#include "net/messages.h"
#include "sim/angles.h"
#include "world/round.h"

namespace sim {

namespace {

// Half the window's diagonal: 400 for 640 x 480.
int32_t spawnRadius(const world::World& w) {
  const long double wd = w.width;
  const long double hd = w.height;
  return world::Round(std::sqrt(wd * wd + hd * hd) / 2);
}

}  // namespace

std::optional<int32_t> spawnKind(int32_t f) {
  if (f >= 1 && f <= 3) return world::kHealthPack;
  if (f >= 4 && f <= 16) return world::kMine;
  if (f == 20) return world::kWeaponCrate;
  return std::nullopt;
}

void sendSpawn(const world::World& w, net::Sender& out, int32_t d, int32_t kind) {
  // The angle is kept as a double, as the game always has.
  const long double a = static_cast<double>(radians(d));
  const long double r = spawnRadius(w);
  // At angle 0 on a 640 x 480 window, the object starts at (720, 240) and drifts at (-2, 0).
  const int32_t x = world::Round(r * std::cos(a) + w.width * 0.5L);
  const int32_t y = world::Round(r * std::sin(a) + w.height * 0.5L);
  const double vx = static_cast<double>(kSpawnDrift * std::cos(a + kPi));
  const double vy = static_cast<double>(kSpawnDrift * std::sin(a + kPi));
  net::addshot(out, x, y, kind, kSpawnLife, vx, vy, 0);
}

void spawnroll(world::World& w, net::Sender& out) {
  const int32_t d = w.random(360);
  const int32_t e = w.occupiedPlanes();
  // With two planes, F falls in 0..1999 and only 17 values spawn anything. With no planes,
  // Random(0) gives 0, which spawns nothing.
  const int32_t f = w.random(e * kSpawnDrawPerPlane);
  if (const std::optional<int32_t> kind = spawnKind(f)) sendSpawn(w, out, d, *kind);
}

}  // namespace sim
