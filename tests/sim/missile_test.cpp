// The homing missile: target choice, one-seventh steps and its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/controls.h"
#include "sim/missile.h"
#include "sim_fixture.h"

namespace {

using simtest::kMyId;
using simtest::SimTest;
using support::ShotMessage;

// step runs one missile update. launch only sets the time to 100 and leaves the target and
// position as they are. marker is the message each step sends: a still mine at the missile's new
// spot, owned by this copy.
class Missile : public SimTest {
 protected:
  void step() { sim::movemissile(w, out); }
  void launch() { w.own.missiletime = 100; }
  static ShotMessage marker(int32_t x, int32_t y) { return {x, y, world::kMine, 0, 0, 0, kMyId}; }
};

// Slot 1 is this copy's own plane, so slot 3 holds the first other plane; the missile starts at
// the muzzle, 340, and the first step already moves it.
TEST_F(Missile, ChoosesFirstOtherPlaneAndStartsAtMuzzle) {
  putPlane(1, kMyId, 320, 240);
  putPlane(3, 58, 410, 240);
  putPlane(4, 99, 0, 0);
  launch();
  step();
  EXPECT_EQ(w.own.missiletarget, 3);
  EXPECT_EQ(w.own.missiletime, 99);
  EXPECT_EQ(out.shots(), (std::vector<ShotMessage>{marker(350, 240)}));  // 340 + 70 / 7
}

// Each step adds the gap to the target divided by 7 and rounded to nearest: 660/7 = 94.3 gives
// 434, then 566/7 = 80.9 gives 515.
TEST_F(Missile, ClosesOneSeventhPerStep) {
  putPlane(2, 58, 1000, 240);
  launch();
  for (int i = 0; i < 6; ++i) step();
  std::vector<int32_t> xs;
  for (const ShotMessage& m : out.shots()) xs.push_back(m.x);
  EXPECT_EQ(xs, (std::vector<int32_t>{434, 515, 584, 643, 694, 738}));
}

// Time counts down by one per step from 100, with one marker per step.
TEST_F(Missile, LastsOneHundredSteps) {
  putPlane(2, 58, 1000, 240);
  launch();
  int steps = 0;
  while (w.own.missiletime > 0 && steps < 1000) {
    step();
    ++steps;
  }
  EXPECT_EQ(steps, 100);
  EXPECT_EQ(out.shots().size(), 100u);
}

// With target 0 and no other plane, the first step ends the flight and sends nothing.
TEST_F(Missile, NoTargetEverChosenEndsAtOnce) {
  putPlane(1, kMyId, 320, 240);
  launch();
  step();
  EXPECT_EQ(w.own.missiletime, 0);
  EXPECT_EQ(w.own.missiletarget, 0);
  EXPECT_TRUE(out.sent.empty());
}

// The kept target is followed even though its slot now holds the own plane: 60/7 = 8.6 rounds to
// 9.
TEST_F(Missile, NoOtherPlaneKeepsPreviousTarget) {
  w.own.missiletarget = 2;
  putPlane(2, kMyId, 400, 240);  // the slot now holds this copy's own plane
  launch();
  step();
  EXPECT_EQ(w.own.missiletarget, 2);
  EXPECT_EQ(out.shots(), (std::vector<ShotMessage>{marker(349, 240)}));  // 340 + 60 / 7
}

// Freeing the target's slot mid-flight stops the missile with no last marker.
TEST_F(Missile, EndsSilentlyWhenTargetSlotIsFreed) {
  putPlane(2, 58, 1000, 240);
  launch();
  step();
  w.planes[1].id = world::kFreeId;
  out.clear();
  step();
  EXPECT_EQ(w.own.missiletime, 0);
  EXPECT_TRUE(out.sent.empty());
}

// At heading 90 the muzzle is 20 px below the plane, at 320,260. The first other plane in slot
// order, now slot 1, becomes the target.
TEST_F(Missile, KeyRestartsFromMuzzleWithFreshTarget) {
  putPlane(2, 58, 1000, 240);
  launch();
  step();
  step();
  putPlane(1, 77, 320, 380);
  w.own.heading = 90;
  sim::FormKeyPress(w, out, '/');
  out.clear();
  step();
  EXPECT_EQ(w.own.missiletarget, 1);
  EXPECT_EQ(out.shots(), (std::vector<ShotMessage>{marker(320, 277)}));  // 260 + 120 / 7
}

// 1533916891 = INT32_MAX - 613566756, where 613566756 is the full gap 4294967295 divided by 7 and
// rounded.
TEST_F(Missile, ExtremeRosterPositionsStayDefined) {
  putPlane(2, 58, INT32_MIN, INT32_MAX);
  w.own.missiletarget = 2;
  w.own.missiletime = 50;
  w.own.missilex = INT32_MAX;
  w.own.missiley = INT32_MIN;
  step();
  // The gap is taken at full width, not wrapped to 32 bits.
  EXPECT_EQ(out.shots(), (std::vector<ShotMessage>{marker(1533916891, -1533916892)}));
}

}  // namespace
