#include "sim/weapons.h"

#include <cmath>

#include "net/messages.h"
#include "sim/angles.h"
#include "sim/muzzle.h"
#include "sim/weapon_table.h"
#include "world/round.h"

namespace sim {

namespace {

// One shot from the muzzle at bullet speed along the given heading in degrees.
void forwardShot(const world::OwnPlane& own, net::Sender& out, long double degrees, int32_t kind) {
  const long double h = radians(degrees);
  const Point p = muzzlePoint(own, h);
  const long double v = kBulletSpeed * own.speed;
  net::addshot(out, p.x, p.y, kind, kForwardShotLife, static_cast<double>(v * std::cos(h)),
               static_cast<double>(v * std::sin(h)), own.myid);
}

// A mine left hanging behind the plane, sinking down the screen.
void rearMine(const world::OwnPlane& own, net::Sender& out) {
  const Point p = muzzlePoint(own, radians(own.heading), -kMuzzleOffset);
  net::addshot(out, p.x, p.y, world::kMine, kForwardShotLife, 0, 1, own.myid);
}

// Shots from the muzzle circle, evenly spaced all round, flying outwards.
void ringOfShots(const world::OwnPlane& own, net::Sender& out, int32_t shots, int32_t kind) {
  for (int32_t i = 1; i <= shots; ++i) {
    const long double t = i * 2 * kPi / shots;
    const Point p = muzzlePoint(own, t);
    net::addshot(out, p.x, p.y, kind, kRingShotLife, static_cast<double>(kBulletSpeed * std::cos(t)),
                 static_cast<double>(kBulletSpeed * std::sin(t)), own.myid);
  }
}

// Three columns of mines just off the left edge, covering the full height.
void mineWall(const world::World& w, net::Sender& out) {
  for (int32_t i = 1; i <= kWallColumns; ++i)
    for (int32_t j = 1; j <= kWallRows; ++j) {
      const int32_t y = world::Round((j - 0.5L) * w.height / kWallRows);
      net::addshot(out, -kWallColumnSpacing * i, y, world::kMine, kForwardShotLife, static_cast<double>(kWallSpeed),
                   0, w.own.myid);
    }
}

void firePattern(world::World& w, net::Sender& out, Weapon weapon) {
  const world::OwnPlane& own = w.own;
  const long double heading = own.heading;
  switch (weapon) {
    case Weapon::PlainGun: forwardShot(own, out, heading, world::kBullet); break;
    case Weapon::RearMineGun:
      forwardShot(own, out, heading, world::kBullet);
      rearMine(own, out);
      break;
    case Weapon::MineGun: forwardShot(own, out, heading, world::kMine); break;
    case Weapon::TripleGun:
      forwardShot(own, out, heading, world::kBullet);
      forwardShot(own, out, heading + kTripleSpread, world::kBullet);
      forwardShot(own, out, heading - kTripleSpread, world::kBullet);
      break;
    case Weapon::MineWall:
      mineWall(w, out);
      w.own.weapon = 0;  // a single shot; the count stays unset
      break;
    case Weapon::MineRing: ringOfShots(own, out, kMineRingShots, world::kMine); break;
    case Weapon::BulletRing: ringOfShots(own, out, kBulletRingShots, world::kBullet); break;
  }
}

}  // namespace

void shoot(world::World& w, net::Sender& out) {
  world::OwnPlane& own = w.own;
  if (own.weapon == -1) {
    own.weapon = w.random(100) + 1;
    own.weapontime = -1;
  }
  const WeaponRange range = weaponRange(own.weapon);
  firePattern(w, out, range.weapon);
  // The first shot of a fresh weapon sets its count and is counted itself.
  if (range.count > 0 && own.weapontime == -1) own.weapontime = range.count;
  if (own.weapontime > 0) {
    --own.weapontime;
    if (own.weapontime == 0) own.weapon = 0;
  }
}

}  // namespace sim
