// The fire key's gun: the plain gun and every special weapon by its number.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "sim/weapons.h"
#include "sim_fixture.h"

namespace {

using simtest::kMyId;
using simtest::SimTest;
using support::ShotMessage;

// Clears the recorder before each shot, so fire() returns only the messages of that shot.
class Weapons : public SimTest {
 protected:
  // Fires once and returns the shot messages of that one shot.
  std::vector<ShotMessage> fire() {
    out.clear();
    sim::shoot(w, out);
    return out.shots();
  }
};

// The plain gun fires from 20 px ahead of the plane at 320 × speed along the heading with life
// 100, and it never changes the weapon or its count.
TEST_F(Weapons, PlainGunFromMuzzleAtBulletSpeed) {
  EXPECT_EQ(fire(), (std::vector<ShotMessage>{{340, 240, world::kBullet, 100, 320, 0, kMyId}}));
  w.own.heading = 90;
  w.own.speed = 2;
  EXPECT_EQ(fire(), (std::vector<ShotMessage>{{320, 260, world::kBullet, 100, 0, 640, kMyId}}));
  EXPECT_EQ(w.own.weapon, 0);
  EXPECT_EQ(w.own.weapontime, 0);
}

// A weapon number, how many fires it lasts and the kinds that each of those fires sends.
struct SpecialCase {
  const char* name;
  int32_t weapon;
  int shots;  // fires until the plain gun is back
  std::vector<int32_t> kindsPerShot;
};

std::ostream& operator<<(std::ostream& os, const SpecialCase& c) { return os << c.name; }

class SpecialWeapon : public Weapons, public ::testing::WithParamInterface<SpecialCase> {};

// Every fire up to the last keeps the special weapon, and the fire after that goes out from the
// plain gun again.
TEST_P(SpecialWeapon, FiresItsCountThenPlainGunReturns) {
  const SpecialCase& c = GetParam();
  // As left by the draw after a weapon crate.
  w.own.weapon = c.weapon;
  w.own.weapontime = -1;
  for (int i = 0; i < c.shots; ++i) {
    ASSERT_EQ(w.own.weapon, c.weapon) << c.name << " shot " << i;
    const std::vector<ShotMessage> sent = fire();
    std::vector<int32_t> kinds;
    for (const ShotMessage& m : sent) kinds.push_back(m.kind);
    ASSERT_EQ(kinds, c.kindsPerShot) << c.name << " shot " << i;
  }
  EXPECT_EQ(w.own.weapon, 0) << c.name;
  EXPECT_EQ(fire(), (std::vector<ShotMessage>{{340, 240, world::kBullet, 100, 320, 0, kMyId}})) << c.name;
}

const std::vector<int32_t> kRearMine = {world::kBullet, world::kMine};
const std::vector<int32_t> kOneMine = {world::kMine};
const std::vector<int32_t> kThreeBullets(3, world::kBullet);
const std::vector<int32_t> kWall(90, world::kMine);
const std::vector<int32_t> kMineRing(20, world::kMine);
const std::vector<int32_t> kBulletRing(60, world::kBullet);

// Both ends of each number range: 1–10 rear mine gun and 11–50 mine gun for 20 shots, 51–87 triple
// gun for 40, 88–89 mine wall for one, 90–95 mine ring and 96–100 bullet ring for 5 each.
INSTANTIATE_TEST_SUITE_P(
    ByNumber, SpecialWeapon,
    ::testing::Values(SpecialCase{"rear mine gun 1", 1, 20, kRearMine}, SpecialCase{"rear mine gun 10", 10, 20, kRearMine},
                      SpecialCase{"mine gun 11", 11, 20, kOneMine}, SpecialCase{"mine gun 50", 50, 20, kOneMine},
                      SpecialCase{"triple gun 51", 51, 40, kThreeBullets},
                      SpecialCase{"triple gun 87", 87, 40, kThreeBullets}, SpecialCase{"mine wall 88", 88, 1, kWall},
                      SpecialCase{"mine wall 89", 89, 1, kWall}, SpecialCase{"mine ring 90", 90, 5, kMineRing},
                      SpecialCase{"mine ring 95", 95, 5, kMineRing}, SpecialCase{"bullet ring 96", 96, 5, kBulletRing},
                      SpecialCase{"bullet ring 100", 100, 5, kBulletRing}));

// A seed whose next Random(100) + 1 is the wanted weapon number.
uint32_t seedDrawing(int32_t weapon) {
  // Tries seeds from 0 upwards and returns only once some seed draws the wanted number.
  for (uint32_t seed = 0;; ++seed) {
    world::Random r(seed);
    if (r(100) + 1 == weapon) return seed;
  }
}

// weapon -1 makes this shot draw, and the leftover count of 10 is ignored. The draw 37 is a mine
// gun, and its count is 20 less the shot just fired.
TEST_F(Weapons, CrateDrawsAtNextShotWithFreshCount) {
  w.own.weapon = -1;  // a crate picked up while a triple gun still had 10 shots
  w.own.weapontime = 10;
  w.random.setSeed(seedDrawing(37));
  EXPECT_EQ(fire(), (std::vector<ShotMessage>{{340, 240, world::kMine, 100, 320, 0, kMyId}}));
  EXPECT_EQ(w.own.weapon, 37);
  EXPECT_EQ(w.own.weapontime, 19);
}

// Three columns at x = -10, -20, -30 and thirty rows at y = 16j - 8 (8 to 472), all moving right
// at 200. After its single shot the weapon goes back to 0 and the count stays unset.
TEST_F(Weapons, MineWallRowsAndColumnsLeaveCountUnset) {
  w.own.weapon = -1;
  w.random.setSeed(seedDrawing(88));
  const std::vector<ShotMessage> sent = fire();
  ASSERT_EQ(sent.size(), 90u);
  for (int32_t i = 1; i <= 3; ++i)
    for (int32_t j = 1; j <= 30; ++j)
      EXPECT_EQ(sent[(i - 1) * 30 + (j - 1)], (ShotMessage{-10 * i, 16 * j - 8, world::kMine, 100, 200, 0, kMyId}));
  EXPECT_EQ(w.own.weapon, 0);
  EXPECT_EQ(w.own.weapontime, -1);
}

// Besides the forward bullet, a mine is dropped 20 px behind the plane, at 300.
TEST_F(Weapons, RearMineGunDropsMineBehind) {
  w.own.weapon = 5;
  w.own.weapontime = -1;
  EXPECT_EQ(fire(), (std::vector<ShotMessage>{{340, 240, world::kBullet, 100, 320, 0, kMyId},
                                              {300, 240, world::kMine, 100, 0, 20, kMyId}}));
}

TEST_F(Weapons, TripleGunAnglesInOrderAndOneHundredTwentyBullets) {
  w.own.weapon = 60;
  w.own.weapontime = -1;
  EXPECT_EQ(fire(), (std::vector<ShotMessage>{{340, 240, world::kBullet, 100, 320, 0, kMyId},
                                              {340, 242, world::kBullet, 100, 319, 28, kMyId},
                                              {340, 238, world::kBullet, 100, 319, -28, kMyId}}));
  size_t bullets = 3;
  while (w.own.weapon != 0) bullets += fire().size();
  EXPECT_EQ(bullets, 120u);
}

// Ring shots start on a 20 px circle with speed 320 and life 20. The 20 mines are 18 degrees apart
// from 18 (20·cos 18° = 19.0 gives 339; 320·sin 18° = 98.9 gives 99) and end at 360, on the
// muzzle. The 60 bullets are 6 degrees apart, so index 14 sits at 90.
TEST_F(Weapons, RingsStartOnMuzzleCircleAndFlyOutwards) {
  w.own.weapon = 90;
  w.own.weapontime = -1;
  std::vector<ShotMessage> sent = fire();
  EXPECT_EQ(sent.front(), (ShotMessage{339, 246, world::kMine, 20, 304, 99, kMyId}));
  EXPECT_EQ(sent.back(), (ShotMessage{340, 240, world::kMine, 20, 320, 0, kMyId}));
  w.own.weapon = 96;
  w.own.weapontime = -1;
  sent = fire();
  EXPECT_EQ(sent[14], (ShotMessage{320, 260, world::kBullet, 20, 0, 320, kMyId}));  // 90 degrees
}

}  // namespace
