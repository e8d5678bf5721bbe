// The world tick: cooldown, shot step, the order of the steps in a game, and
// the spawn roll.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "sim/spawn.h"
#include "sim/world_tick.h"
#include "sim_fixture.h"

namespace {

using simtest::SimTest;
using support::ShotMessage;

// tick runs one world step with the fixture's shell, so any endgame goes through FakeShell.
// seedAfter predicts the seed after n draws without touching w.random.
class WorldTick : public SimTest {
 protected:
  void tick() { sim::movetimerTimer(w, out, shell); }
  // The generator as it stands after n more draws.
  uint32_t seedAfter(int n) const {
    world::Random r(w.random.seed());
    for (int i = 0; i < n; ++i) r(1);
    return r.seed();
  }
};

// reload drops from 1 to 0 and stays at 0 on a further tick, in play or not.
TEST_F(WorldTick, CooldownRunsInAndOutOfGame) {
  for (bool playing : {true, false}) {
    w.own.playing = playing;
    w.own.reload = 1;
    tick();
    EXPECT_EQ(w.own.reload, 0);
    tick();
    EXPECT_EQ(w.own.reload, 0);
  }
}

// Life 2 counts down to 0 over two ticks, and the third tick both moves the shot and frees it.
// That makes three steps: 10 + 3 × 1.5 = 14.5 and 20 - 3 × 0.25 = 19.25.
TEST_F(WorldTick, ShotWithLifeLMovesLPlusOneTimesThenFrees) {
  w.own.playing = false;
  w.shots[4] = world::TShot{10, 20, 1.5, -0.25, world::kBullet, 2, 58};
  tick();
  tick();
  EXPECT_EQ(w.shots[4].kind, world::kBullet);
  EXPECT_EQ(w.shots[4].life, 0);
  tick();
  EXPECT_EQ(w.shots[4].kind, world::kFreeSlot);
  EXPECT_DOUBLE_EQ(w.shots[4].x, 14.5);
  EXPECT_DOUBLE_EQ(w.shots[4].y, 19.25);
}

// Without the fixture's own pass that marks slots free after clearTables, a single tick must leave
// every slot free.
TEST_F(WorldTick, FirstTickFreesStartupPlaceholders) {
  w.clearTables();
  tick();
  for (const world::TShot& s : w.shots) EXPECT_EQ(s.kind, world::kFreeSlot);
}

// Out of play the plane does not fly, the missile does not count down, no random number is drawn
// and nothing is sent.
TEST_F(WorldTick, OutOfGamePlaneSpawnsAndMissileStandStill) {
  w.own.playing = false;
  w.own.heading = 90;
  w.own.missiletime = 50;
  putPlane(1, 58, 0, 0);
  const uint32_t seed = w.random.seed();
  tick();
  EXPECT_EQ(w.own.planex, 320);
  EXPECT_EQ(w.own.planey, 240);
  EXPECT_EQ(w.own.missiletime, 50);
  EXPECT_EQ(w.random.seed(), seed);
  EXPECT_TRUE(out.sent.empty());
}

// Flight used pitch 100 (8·cos 100° = -1.39 gives -1, so 319); only afterwards did the rules raise
// it to 100 × 1.05 = 105.
TEST_F(WorldTick, FlightUsesPitchFromBeforeTheAttitudeRules) {
  w.own.pitch = 100;
  tick();
  EXPECT_EQ(w.own.planex, 319);
  EXPECT_EQ(w.own.pitch, 105);
}

// A hit costs 5 health here (99 to 94), so a hit shows up as 94.
TEST_F(WorldTick, CollisionsSeeThePlaneAfterFlightAndWrap) {
  // Reachable only from where the plane is after this tick's step to 328.
  putShot(1, 328 + 18, 240, world::kBullet);
  tick();
  EXPECT_EQ(w.own.health, 94);
  w.own.health = 99;
  w.own.planex = 655;  // flies to 663 and wraps to -13
  putShot(2, -13 + 18, 240, world::kBullet);
  tick();
  EXPECT_EQ(w.own.health, 94);
}

// With only free roster slots the tick still makes the spawn roll's two draws, and it spawns
// nothing.
TEST_F(WorldTick, EmptyRosterDrawsTwiceAndSpawnsNothing) {
  const uint32_t expected = seedAfter(2);
  tick();
  EXPECT_EQ(w.random.seed(), expected);
  EXPECT_TRUE(out.sent.empty());
}

// Being shot down calls endgame once, yet the same tick still makes both draws and counts the
// missile from 50 down to 49.
TEST_F(WorldTick, ShotDownTickStillRollsAndSteersMissile) {
  w.own.health = 5;
  w.own.missiletime = 50;
  w.own.missiletarget = 2;
  putPlane(2, 58, 500, 240);
  putShot(1, 328, 240, world::kBullet);
  const uint32_t expected = seedAfter(2);
  tick();
  EXPECT_EQ(shell.endgames, 1);
  EXPECT_EQ(w.random.seed(), expected);  // the roll, and no smoke at health 99
  EXPECT_EQ(w.own.missiletime, 49);
}

// The spawn lands 400 px right of the centre 320,240 and drifts left at 40; heading 90 takes the
// plane away from that point.
TEST_F(WorldTick, RollOfZeroDegreesSpawnsMineAtRightOfCircle) {
  putPlane(1, simtest::kMyId, 320, 240);
  // A start whose draws are D = 0 and an F in the mine range, for E = 1.
  uint32_t seed = 0;
  // Searches seeds from 0 until the first draw of 360 is 0 and the second draw of 1000 falls in
  // 4–16.
  for (;; ++seed) {
    world::Random r(seed);
    const int32_t d = r(360);
    const int32_t f = r(1000);
    if (d == 0 && f >= 4 && f <= 16) break;
  }
  w.random.setSeed(seed);
  w.own.heading = 90;  // flies away from the spawn point
  tick();
  ASSERT_EQ(out.shots().size(), 1u);
  EXPECT_EQ(out.shots()[0], (ShotMessage{720, 240, world::kMine, 500, -40, 0, 0}));
}

struct SpawnKindCase {
  int32_t f;
  std::optional<int32_t> kind;
};

class SpawnKind : public ::testing::TestWithParam<SpawnKindCase> {};

// Draws 1–3 give a health pack, 4–16 a mine and 20 a weapon crate; 0, 17–19 and anything above 20
// spawn nothing.
TEST_P(SpawnKind, ByDraw) { EXPECT_EQ(sim::spawnKind(GetParam().f), GetParam().kind); }

INSTANTIATE_TEST_SUITE_P(
    Draws, SpawnKind,
    ::testing::Values(SpawnKindCase{0, std::nullopt}, SpawnKindCase{1, world::kHealthPack},
                      SpawnKindCase{3, world::kHealthPack}, SpawnKindCase{4, world::kMine},
                      SpawnKindCase{16, world::kMine}, SpawnKindCase{17, std::nullopt},
                      SpawnKindCase{19, std::nullopt}, SpawnKindCase{20, world::kWeaponCrate},
                      SpawnKindCase{21, std::nullopt}, SpawnKindCase{9999, std::nullopt}));

struct SpawnPlaceCase {
  int32_t d;
  ShotMessage sent;
};

class SpawnPlace : public ::testing::TestWithParam<SpawnPlaceCase> {};

// The spawn sits 400 px from 320,240 at angle d and moves back towards the centre at 40, with life
// 500 and owner 0. At 45 degrees, 400·0.707 = 282.8 gives 603 and 523, and the velocity is -28,
// -28.
TEST_P(SpawnPlace, OnCircleDriftingToCentre) {
  world::World w;
  support::RecordingSender out;
  sim::sendSpawn(w, out, GetParam().d, world::kHealthPack);
  ASSERT_EQ(out.shots().size(), 1u);
  EXPECT_EQ(out.shots()[0], GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Angles, SpawnPlace,
                         ::testing::Values(SpawnPlaceCase{0, {720, 240, 20, 500, -40, 0, 0}},
                                           SpawnPlaceCase{90, {320, 640, 20, 500, 0, -40, 0}},
                                           SpawnPlaceCase{180, {-80, 240, 20, 500, 40, 0, 0}},
                                           SpawnPlaceCase{45, {603, 523, 20, 500, -28, -28, 0}}));

}  // namespace
