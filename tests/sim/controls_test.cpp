// The keys of a game, the fire lock, the taunt and the ring attack.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "sim/controls.h"
#include "sim/world_tick.h"
#include "sim_fixture.h"

namespace {

using simtest::kMyId;
using simtest::SimTest;
using support::ShotMessage;

// Key tests share this fixture; press sends one character to the key handler with the fixture's
// world and recording sender, so each effect shows up either in w.own or in out.sent.
class Controls : public SimTest {
 protected:
  void press(char key) { sim::FormKeyPress(w, out, key); }
};

// One key press with the own plane's attitude before and after it; what names the case in failure
// output through the operator below.
struct SteerCase {
  const char* what;
  char key;
  int32_t pitch, heading, roll;  // before
  int32_t wantPitch, wantHeading, wantRoll;
};

std::ostream& operator<<(std::ostream& os, const SteerCase& c) { return os << c.what; }

class Steering : public Controls, public ::testing::WithParamInterface<SteerCase> {};

// Besides the attitude, this also checks that no steering key sends anything.
TEST_P(Steering, ChangesAttitude) {
  const SteerCase c = GetParam();
  w.own.pitch = c.pitch;
  w.own.heading = c.heading;
  w.own.roll = c.roll;
  press(c.key);
  EXPECT_EQ(w.own.pitch, c.wantPitch) << c.what;
  EXPECT_EQ(w.own.heading, c.wantHeading) << c.what;
  EXPECT_EQ(w.own.roll, c.wantRoll) << c.what;
  EXPECT_TRUE(out.sent.empty()) << c.what;
}

// '2' adds 10 to pitch. '4' takes 10 off heading and adds 20 to roll only while roll is below 90
// (89 becomes 109, 105 stays). '6' mirrors this for roll above -90. Keys outside the set, '8'
// included, change nothing.
INSTANTIATE_TEST_SUITE_P(Keys, Steering,
                         ::testing::Values(SteerCase{"pitch up", '2', 0, 0, 0, 10, 0, 0},
                                           SteerCase{"left banks", '4', 0, 0, 85, 0, -10, 105},
                                           SteerCase{"left at bank limit", '4', 0, 0, 105, 0, -10, 105},
                                           SteerCase{"left just under", '4', 0, 0, 89, 0, -10, 109},
                                           SteerCase{"right banks", '6', 0, 0, -89, 0, 10, -109},
                                           SteerCase{"right at bank limit", '6', 0, 0, -90, 0, 10, -90},
                                           SteerCase{"other key", 'x', 5, 5, 5, 5, 5, 5},
                                           SteerCase{"digit 8", '8', 5, 5, 5, 5, 5, 5}));

// Forty '6' presses add 10 each and reach 400; the heading is not reduced modulo 360.
TEST_F(Controls, HeadingIsNeverFolded) {
  for (int i = 0; i < 40; ++i) press('6');
  EXPECT_EQ(w.own.heading, 400);
}

// With playing false every handled key must do nothing, even the ring attack with another plane in
// slot 1 to aim at.
TEST_F(Controls, KeysIgnoredOutOfGame) {
  w.own.playing = false;
  putPlane(1, 58, 100, 100);
  for (char key : {'2', '4', '6', '5', '/', '.', '*'}) press(key);
  EXPECT_EQ(w.own.pitch, 0);
  EXPECT_EQ(w.own.heading, 0);
  EXPECT_EQ(w.own.roll, 0);
  EXPECT_EQ(w.own.reload, 0);
  EXPECT_EQ(w.own.missiletime, 0);
  EXPECT_TRUE(out.sent.empty());
}

// The first '5' fires and sets reload to 1, so a second press before any tick sends no second
// shot; one tick clears the lock.
TEST_F(Controls, FireLockedUntilNextWorldTick) {
  press('5');
  EXPECT_EQ(w.own.reload, 1);
  press('5');
  EXPECT_EQ(out.shots().size(), 1u);
  w.own.playing = false;  // the tick's cooldown alone
  sim::movetimerTimer(w, out, shell);
  w.own.playing = true;
  press('5');
  EXPECT_EQ(out.shots().size(), 2u);
}

// Whether the missile is idle (0) or in flight (40), '/' sets its time to 100, and the launch
// itself sends nothing.
TEST_F(Controls, MissileKeyStartsOrRestarts) {
  for (int32_t before : {0, 40}) {
    w.own.missiletime = before;
    press('/');
    EXPECT_EQ(w.own.missiletime, 100);
  }
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(Controls, TauntRisesFromThePlane) {
  press('*');
  // The text is compared whole, so any change to a field or to the field order fails here.
  EXPECT_EQ(out.sent, (std::vector<std::string>{"i:320:240:111:100:0:20:-1:"}));
}

// Slot 3 holds this copy's own id, so there is no other plane to ring.
TEST_F(Controls, RingAttackWithNoOtherPlaneSendsNothing) {
  putPlane(3, kMyId, 320, 240);
  press('.');
  EXPECT_TRUE(out.sent.empty());
}

// Slots 2, 4 and 10 hold other planes, giving 30 bullets in slot order. Each ring is 80 px round
// its plane at 36-degree steps starting at 36, so the tenth bullet of the plane at 0,0 sits at 360
// degrees: 80,0. The target's heading plays no part: at 180 degrees the slot-4 plane gets 400 -
// 80, 50.
TEST_F(Controls, RingAttackTenBulletsPerOtherPlaneInSlotOrder) {
  putPlane(1, kMyId, 320, 240);
  putPlane(2, 58, 100, 100, 0);
  putPlane(4, 77, 400, 50, 90);
  putPlane(10, 99, 0, 0);
  press('.');
  const std::vector<ShotMessage> sent = out.shots();
  ASSERT_EQ(sent.size(), 30u);
  // 100 + 80·cos 36° = 164.7 rounds to 165, and 100 + 80·sin 36° = 147.0 rounds to 147.
  EXPECT_EQ(sent[0], (ShotMessage{165, 147, world::kBullet, 5, -99, -188, kMyId}));  // 36 degrees
  // 180 degrees round the plane in slot 4, which flies down the screen.
  EXPECT_EQ(sent[14], (ShotMessage{320, 50, world::kBullet, 5, 320, 160, kMyId}));
  EXPECT_EQ(sent[29].x, 80);
  EXPECT_EQ(sent[29].y, 0);
}

// Both slots hold ids other than kMyId, so 20 bullets are sent; coordinates past the int32 limits
// wrap modulo 2^32 instead of being clamped.
TEST_F(Controls, RingAttackWrapsExtremeRosterValues) {
  putPlane(1, 58, INT32_MAX, INT32_MIN, INT32_MIN);
  putPlane(2, 59, INT32_MIN, INT32_MAX, INT32_MAX);
  press('.');
  const std::vector<ShotMessage> sent = out.shots();
  ASSERT_EQ(sent.size(), 20u);
  EXPECT_EQ(sent[0].x, INT32_MIN + 64);  // INT32_MAX + 65
  EXPECT_EQ(sent[0].y, INT32_MIN + 47);
  EXPECT_EQ(sent[14].x, INT32_MAX - 79);  // INT32_MIN - 80
}

}  // namespace
