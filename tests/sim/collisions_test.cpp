// The collision pass: hit radius, what each kind does, being shot down, and smoke.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <cstdlib>
#include <string>
#include <vector>

#include "sim/collisions.h"
#include "sim_fixture.h"

namespace {

using simtest::SimTest;
using support::ShotMessage;

class Collisions : public SimTest {
 protected:
  // One collision pass over the own plane, which tests expect at (320, 240) with health 99 and in
  // play.
  void pass() { sim::hitplane(w, out, shell); }
  // Hits the plane with one fresh shot of the kind, n times, one pass each.
  void hitRepeatedly(int32_t kind, int n) {
    for (int i = 0; i < n; ++i) {
      // Slot 1 is reused, since each touching shot is consumed (life 0) by the pass before.
      putShot(1, 320, 240, kind);
      pass();
    }
  }
};

struct DistanceCase {
  double dx, dy;
  bool hits;
};

class HitRadius : public Collisions, public ::testing::WithParamInterface<DistanceCase> {};

// A hit costs a bullet's 5 health, 99 to 94, and sets the shot's life to 0; a miss leaves the
// default life of 100.
TEST_P(HitRadius, EighteenPixelsInclusive) {
  putShot(1, 320 + GetParam().dx, 240 + GetParam().dy, world::kBullet);
  pass();
  EXPECT_EQ(w.own.health, GetParam().hits ? 94 : 99);
  EXPECT_EQ(w.shots[0].life, GetParam().hits ? 0 : 100);
}

INSTANTIATE_TEST_SUITE_P(Distances, HitRadius,
                         ::testing::Values(DistanceCase{18, 0, true}, DistanceCase{18.01, 0, false},
                                           DistanceCase{0, -18, true}, DistanceCase{-18.01, 0, false},
                                           DistanceCase{12, 12, true}, DistanceCase{13, 13, false},
                                           DistanceCase{1e300, -1e300, false}, DistanceCase{-1e308, 0, false}));

struct KindCase {
  const char* what;
  int32_t kind;
  int32_t healthBefore, healthAfter;
  int32_t weaponAfter;
  bool explodes;
  bool consumed;
};

std::ostream& operator<<(std::ostream& os, const KindCase& c) { return os << c.what; }

class KindEffect : public Collisions, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindEffect, OnTouch) {
  const KindCase c = GetParam();
  w.own.health = c.healthBefore;
  // The explosion message puts this at (322, 238): both halves round to even.
  putShot(1, 321.5, 238.5, c.kind);
  pass();
  EXPECT_EQ(w.own.health, c.healthAfter) << c.what;
  EXPECT_EQ(w.own.weapon, c.weaponAfter) << c.what;
  EXPECT_EQ(w.shots[0].life, c.consumed ? 0 : 100) << c.what;
  const std::vector<ShotMessage> sent = out.shots();
  if (c.explodes) {
    ASSERT_EQ(sent.size(), 1u) << c.what;
    // An explosion of life 20, with no velocity, owned by -1.
    EXPECT_EQ(sent[0], (ShotMessage{322, 238, world::kExplosion, 20, 0, 0, -1})) << c.what;
  } else {
    EXPECT_TRUE(sent.empty()) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindEffect,
    ::testing::Values(KindCase{"bullet", world::kBullet, 99, 94, 0, true, true},
                      KindCase{"mine", world::kMine, 99, 84, 0, true, true},
                      KindCase{"pack at 99", world::kHealthPack, 99, 99, 0, false, true},
                      KindCase{"pack at 85 capped", world::kHealthPack, 85, 99, 0, false, true},
                      KindCase{"pack at 70", world::kHealthPack, 70, 90, 0, false, true},
                      KindCase{"crate", world::kWeaponCrate, 99, 99, -1, false, true},
                      KindCase{"other negative", -7, 99, 99, 0, true, true},
                      KindCase{"other positive", 7, 99, 99, 0, false, true},
                      KindCase{"explosion", world::kExplosion, 99, 99, 0, false, false},
                      KindCase{"smoke", world::kSmoke, 99, 99, 0, false, false},
                      KindCase{"taunt", world::kTaunt, 99, 99, 0, false, false},
                      KindCase{"free slot", world::kFreeSlot, 99, 99, 0, false, false}));

struct ShotDownCase {
  int32_t kind;
  int hitsSurvived;
  int32_t healthLeft;
};

class ShotDownFromFull : public Collisions, public ::testing::WithParamInterface<ShotDownCase> {};

TEST_P(ShotDownFromFull, ByTheNextHit) {
  hitRepeatedly(GetParam().kind, GetParam().hitsSurvived);
  EXPECT_TRUE(w.own.playing);
  EXPECT_EQ(w.own.health, GetParam().healthLeft);
  hitRepeatedly(GetParam().kind, 1);
  EXPECT_FALSE(w.own.playing);
  EXPECT_EQ(shell.endgames, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShotDownFromFull,
                         ::testing::Values(ShotDownCase{world::kBullet, 19, 4}, ShotDownCase{world::kMine, 6, 9}));

TEST_F(Collisions, HitLeavingExactlyZeroShootsDown) {
  // 5 - 5 = 0: health reaching exactly zero shoots the plane down.
  w.own.health = 5;
  hitRepeatedly(world::kBullet, 1);
  EXPECT_EQ(shell.endgames, 1);
}

TEST_F(Collisions, ShotDownSendsBurstKillAndDeletesInOrder) {
  w.own.health = 5;
  putShot(1, 322.5, 241.5, world::kBullet, 100, 58);
  pass();
  // In fixed order: an explosion at the rounded hit point (322, 242), five more around it, a k
  // message with the value passed last to putShot, then two identical d messages.
  const std::vector<std::string> expected = {
      "i:322:242:100:20:0:0:-1:", "i:326:244:100:40:0:0:-1:", "i:318:238:100:30:0:0:-1:",
      "i:322:242:100:60:0:0:-1:", "i:326:240:100:50:0:0:-1:", "i:316:244:100:30:0:0:-1:",
      "k:58:",                    "d:731:",                   "d:731:"};
  EXPECT_EQ(out.sent, expected);
  // The own kills drop from 0 to -1 on being shot down.
  EXPECT_EQ(w.own.kills, -1);
  EXPECT_EQ(w.own.health, 99);  // reset by the end of the game: no smoke
}

TEST_F(Collisions, TwoBulletsFromEightThenPassStops) {
  // 8 - 5 = 3, then 3 - 5 = -2: the second bullet shoots down, and the pass stops there.
  w.own.health = 8;
  putShot(1, 320, 240, world::kBullet);
  putShot(2, 320, 240, world::kBullet);
  putShot(3, 320, 240, world::kHealthPack);
  pass();
  EXPECT_EQ(shell.endgames, 1);
  EXPECT_EQ(w.shots[2].life, 100);  // never examined
  // One explosion per hit plus the burst's five others.
  EXPECT_EQ(out.shotsOfKind(world::kExplosion).size(), 1u + 1u + 5u);
}

TEST_F(Collisions, NothingExaminedOutOfGame) {
  // Out of the game the pass examines no shot at all.
  w.own.playing = false;
  putShot(1, 320, 240, world::kBullet);
  pass();
  EXPECT_EQ(w.own.health, 99);
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(Collisions, ThirtyOneHitBecomesTwentySixAndSmokesAtOnce) {
  w.own.health = 31;
  w.random.setSeed(1);  // draws 0 then 4: y offset -2, x offset +2
  // A copy with the same seed predicts the two draws: the first gives the y offset, the second the
  // x offset.
  world::Random copy(w.random.seed());
  const int32_t dy = copy(5) - 2;
  const int32_t dx = copy(5) - 2;
  // Equal offsets could not show whether x and y were swapped.
  ASSERT_NE(dx, dy) << "pick a seed whose two draws differ";
  hitRepeatedly(world::kBullet, 1);
  // 31 - 5 = 26, at or below 30, so smoke follows the explosion in the same pass.
  EXPECT_EQ(w.own.health, 26);
  const std::vector<ShotMessage> sent = out.shots();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].kind, world::kExplosion);
  EXPECT_EQ(sent[1], (ShotMessage{320 + dx, 240 + dy, world::kSmoke, 10, 18, 0, 0}));
}

struct SmokeCase {
  int32_t health;
  int32_t heading;
  bool smokes;
  int32_t vx20, vy20;
};

class Smoke : public Collisions, public ::testing::WithParamInterface<SmokeCase> {};

TEST_P(Smoke, FromThirtyDownHeadingTakenAsRadians) {
  w.own.health = GetParam().health;
  w.own.heading = GetParam().heading;
  const uint32_t seed = w.random.seed();
  pass();
  if (!GetParam().smokes) {
    EXPECT_TRUE(out.sent.empty());
    // No smoke means no random draw, so the seed is unchanged.
    EXPECT_EQ(w.random.seed(), seed);
    return;
  }
  ASSERT_EQ(out.shots().size(), 1u);
  const ShotMessage m = out.shots()[0];
  EXPECT_EQ(m.kind, world::kSmoke);
  EXPECT_EQ(m.life, 10);
  EXPECT_EQ(m.owner, 0);
  EXPECT_EQ(m.vx20, GetParam().vx20);
  EXPECT_EQ(m.vy20, GetParam().vy20);
  EXPECT_LE(std::abs(m.x - 320), 2);
  EXPECT_LE(std::abs(m.y - 240), 2);
}

INSTANTIATE_TEST_SUITE_P(Health, Smoke,
                         ::testing::Values(SmokeCase{31, 0, false, 0, 0}, SmokeCase{30, 0, true, 18, 0},
                                           SmokeCase{1, 90, true, -8, 16},
                                           SmokeCase{30, INT32_MIN, true, 4, 17}));

}  // namespace
