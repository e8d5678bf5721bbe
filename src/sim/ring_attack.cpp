/*
 * For each other plane in the roster, sends ten bullets spaced on a circle of radius 80 around its
 * reported position. Each bullet is aimed at the centre and also carries the target's level-flight
 * velocity.
 */
#include "sim/ring_attack.h"

#include <cmath>

#include "net/messages.h"
#include "sim/angles.h"
#include "sim/flight.h"
#include "sim/weapon_table.h"
#include "world/round.h"
#include "world/wrap32.h"

namespace sim {

namespace {

constexpr int32_t kRingBullets = 10;
constexpr long double kRingRadius = 80;
constexpr int32_t kRingBulletLife = 5;

// Each bullet flies at the centre and moves along with a plane in level flight.
void ringAround(const world::TPlaneInfo& target, int32_t owner, net::Sender& out) {
  const long double g = radians(target.heading);
  for (int32_t i = 1; i <= kRingBullets; ++i) {
    // Angles run in 36-degree steps; i = 10 gives 2 pi, so the last bullet sits straight to the
    // right.
    const long double t = i * 2 * kPi / kRingBullets;
    const int32_t x = world::add32(target.x, world::Round(kRingRadius * std::cos(t)));
    const int32_t y = world::add32(target.y, world::Round(kRingRadius * std::sin(t)));
    const long double vx = -kBulletSpeed * std::cos(t) + kLevelFlight * std::cos(g);
    const long double vy = -kBulletSpeed * std::sin(t) + kLevelFlight * std::sin(g);
    // A life of 5 ticks at 16 pixels per tick covers exactly the 80-pixel radius, relative to a
    // target flying level.
    net::addshot(out, x, y, world::kBullet, kRingBulletLife, static_cast<double>(vx), static_cast<double>(vy), owner);
  }
}

}  // namespace

void ringattack(const world::World& w, net::Sender& out) {
  // Skips free slots and this copy's own id; every bullet is owned by this copy's plane.
  for (const world::TPlaneInfo& p : w.planes)
    if (p.id != world::kFreeId && p.id != w.own.myid) ringAround(p, w.own.myid, out);
}

}  // namespace sim
