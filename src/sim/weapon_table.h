#pragma once
// The guns: muzzle and bullet speed, and the special weapons a weapon crate
// arms, each with the range of the draw Random(100) + 1 that picks it and the
// number of shots it lasts.
#include <cstdint>

namespace sim {

// Shots leave this far ahead of the plane's centre, just outside the hit radius.
inline constexpr long double kMuzzleOffset = 19.8L;
// Pixels per tick of a forward shot at speed 1.
inline constexpr long double kBulletSpeed = 16;
inline constexpr int32_t kForwardShotLife = 100;
inline constexpr int32_t kRingShotLife = 20;

enum class Weapon { PlainGun, RearMineGun, MineGun, TripleGun, MineWall, MineRing, BulletRing };

struct WeaponRange {
  Weapon weapon;
  int32_t first, last;  // draws of Random(100) + 1 that pick it
  int32_t count;        // shots it lasts; 0 sets no count
};

inline constexpr WeaponRange kSpecialWeapons[] = {
    {Weapon::RearMineGun, 1, 10, 20}, {Weapon::MineGun, 11, 50, 20},   {Weapon::TripleGun, 51, 87, 40},
    {Weapon::MineWall, 88, 89, 0},    {Weapon::MineRing, 90, 95, 5},   {Weapon::BulletRing, 96, 100, 5},
};

// The triple gun's side barrels, degrees either side of the heading.
inline constexpr int32_t kTripleSpread = 5;
// The mine wall: 3 columns 10 pixels apart left of the window, 30 rows over
// its height, sweeping right at 10 pixels per tick.
inline constexpr int32_t kWallColumns = 3;
inline constexpr int32_t kWallRows = 30;
inline constexpr int32_t kWallColumnSpacing = 10;
inline constexpr long double kWallSpeed = 10;
// Shots in a mine ring and a bullet ring.
inline constexpr int32_t kMineRingShots = 20;
inline constexpr int32_t kBulletRingShots = 60;

// The range a weapon number falls in; the plain gun for 0 and anything unlisted.
constexpr WeaponRange weaponRange(int32_t weapon) {
  for (const WeaponRange& r : kSpecialWeapons)
    if (weapon >= r.first && weapon <= r.last) return r;
  return {Weapon::PlainGun, 0, 0, 0};
}

}  // namespace sim
