// Flight step, wrap and attitude rules of the own plane.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "sim/flight.h"
#include "world/world.h"

namespace {

// Heading and pitch in degrees, with the expected move in x and y from 320,240 at speed 1.
struct FlightCase {
  int32_t heading, pitch;
  int32_t dx, dy;
};

class FlightStep : public ::testing::TestWithParam<FlightCase> {};

// The expected deltas fit 8·cos(pitch)·cos(heading) and 8·cos(pitch)·sin(heading) rounded to
// nearest: heading 45 gives 5.66, so 6 on both axes; pitch 60 gives 4; pitch 100 gives -1.39, so
// -1.
TEST_P(FlightStep, MovesByRoundedProjection) {
  const FlightCase c = GetParam();
  world::OwnPlane own;
  own.planex = 320;
  own.planey = 240;
  own.heading = c.heading;
  own.pitch = c.pitch;
  own.speed = 1;
  sim::fly(own);
  EXPECT_EQ(own.planex - 320, c.dx);
  EXPECT_EQ(own.planey - 240, c.dy);
}

// 360·1000 + 45 must move like 45, so the step has to handle headings far outside one turn.
INSTANTIATE_TEST_SUITE_P(Headings, FlightStep,
                         ::testing::Values(FlightCase{0, 0, 8, 0}, FlightCase{90, 0, 0, 8}, FlightCase{45, 0, 6, 6},
                                           FlightCase{180, 0, -8, 0}, FlightCase{-90, 0, 0, -8},
                                           FlightCase{360 * 1000 + 45, 0, 6, 6},
                                           // Pitched beyond 90 the plane moves backwards.
                                           FlightCase{0, 100, -1, 0}, FlightCase{0, 60, 4, 0}));

struct WrapCase {
  int32_t x, y;
  int32_t wantX, wantY;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

// At 640×480 a plane past width + 18 (x 659) moves back by width + 36 = 676, to -17. One below -18
// moves forward by 676. y does the same with 498 and 516. Each border shifts only once per call:
// 2000 - 676 = 1324 and -2000 + 516 = -1484.
TEST_P(Wrap, EachBorderOnce) {
  const WrapCase c = GetParam();
  world::OwnPlane own;
  own.planex = c.x;
  own.planey = c.y;
  sim::wrap(own, 640, 480);
  EXPECT_EQ(own.planex, c.wantX);
  EXPECT_EQ(own.planey, c.wantY);
}

INSTANTIATE_TEST_SUITE_P(Borders640x480, Wrap,
                         ::testing::Values(WrapCase{658, 100, 658, 100}, WrapCase{659, 100, -17, 100},
                                           WrapCase{-18, 100, -18, 100}, WrapCase{-19, 100, 657, 100},
                                           WrapCase{100, 498, 100, 498}, WrapCase{100, 499, 100, -17},
                                           WrapCase{100, -18, 100, -18}, WrapCase{100, -19, 100, 497},
                                           WrapCase{659, 499, -17, -17},
                                           // One test per border, not a fold: far out stays out.
                                           WrapCase{2000, -2000, 1324, -1484}));

// Only the three fields the attitude rules read and write, which keeps the case table short.
struct Attitude {
  int32_t pitch, roll, heading;
};

// Applies the rules once to a fresh OwnPlane holding these values and returns what they leave.
Attitude afterRules(Attitude a) {
  world::OwnPlane own;
  own.pitch = a.pitch;
  own.roll = a.roll;
  own.heading = a.heading;
  sim::applyAttitudeRules(own);
  return {own.pitch, own.roll, own.heading};
}

struct AttitudeCase {
  const char* what;
  Attitude before, after;
};

std::ostream& operator<<(std::ostream& os, const AttitudeCase& c) { return os << c.what; }

class AttitudeRules : public ::testing::TestWithParam<AttitudeCase> {};

TEST_P(AttitudeRules, OneTick) {
  const AttitudeCase c = GetParam();
  const Attitude got = afterRules(c.before);
  EXPECT_EQ(got.pitch, c.after.pitch) << c.what;
  EXPECT_EQ(got.roll, c.after.roll) << c.what;
  EXPECT_EQ(got.heading, c.after.heading) << c.what;
}

// The expectations fit these rules. Pitch up to 85 in size is scaled by 0.95 and larger pitch by
// 1.05, rounded half to even (30 gives 28.5, so 28; 90 gives 94.5, so 94; 10 gives 9.5, so 10).
// Roll is scaled by 0.9 only when the starting pitch is below 50. Scaled pitches 114, 115 and 189
// loop to 180 minus themselves, adding 180 to heading and to roll (roll 4 + 180 = 184 becomes
// -176), while 109 does not loop.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttitudeRules,
    ::testing::Values(AttitudeCase{"pitch 30 half to even", {30, 0, 0}, {28, 0, 0}},
                      AttitudeCase{"pitch 50 half to even, roll kept", {50, 20, 0}, {48, 20, 0}},
                      AttitudeCase{"roll levels below pitch 50", {49, 20, 0}, {47, 18, 0}},
                      AttitudeCase{"pitch 10 stays", {10, 0, 0}, {10, 0, 0}},
                      AttitudeCase{"pitch -10 stays", {-10, 0, 0}, {-10, 0, 0}},
                      AttitudeCase{"pitch 85 decays", {85, 0, 0}, {81, 0, 0}},
                      AttitudeCase{"pitch 86 grows", {86, 0, 0}, {90, 0, 0}},
                      AttitudeCase{"pitch 90 to even 94", {90, 0, 0}, {94, 0, 0}},
                      // 110 x 1.05 just under 115.5 in 64-bit significand: 115, loop to 65.
                      AttitudeCase{"pitch 110", {110, 0, 0}, {65, 180, 180}},
                      AttitudeCase{"pitch -110", {-110, 0, 0}, {-65, 180, 180}},
                      AttitudeCase{"loop roll 4 normalised", {110, 4, 0}, {65, -176, 180}},
                      AttitudeCase{"loop roll -4", {110, -4, 7}, {65, 176, 187}},
                      AttitudeCase{"pitch 180 loops to -9", {180, 0, 0}, {-9, 180, 180}}));

// Records the roll after each of several rule applications at pitch 0, where roll is always
// levelled.
std::vector<int32_t> rollSequence(int32_t roll, int ticks) {
  world::OwnPlane own;
  own.roll = roll;
  std::vector<int32_t> seen;
  for (int i = 0; i < ticks; ++i) {
    sim::applyAttitudeRules(own);
    seen.push_back(own.roll);
  }
  return seen;
}

// Roll × 0.9 rounded half to even: 14 gives 12.6, so 13; 5 gives 4.5, so 4; and 4 gives 3.6, so 4
// again. Roll therefore stalls at ±4 and never reaches 0.
TEST(AttitudeSequences, RollLevelsToResidualFour) {
  EXPECT_EQ(rollSequence(20, 14), (std::vector<int32_t>{18, 16, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 4}));
  EXPECT_EQ(rollSequence(-20, 14), (std::vector<int32_t>{-18, -16, -14, -13, -12, -11, -10, -9, -8, -7, -6, -5, -4, -4}));
}

// 19 × 0.95 = 18.05 gives 18, and so on down; 10 × 0.95 = 9.5 rounds back to 10, the fixed point.
TEST(AttitudeSequences, PitchDecaysToTen) {
  world::OwnPlane own;
  own.pitch = 20;
  std::vector<int32_t> seen;
  for (int i = 0; i < 11; ++i) {
    sim::applyAttitudeRules(own);
    seen.push_back(own.pitch);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 10}));
}

// 94 × 1.05 = 98.7 gives 99, then 104 and 109; 109 × 1.05 = 114.45 gives 114, which loops to 180 -
// 114 = 66. Pitch stays at 50 or above, so roll 4 is never levelled before the loop turns it into
// -176.
TEST(AttitudeSequences, PitchNinetyGrowsAndLoopsOverAt114) {
  world::OwnPlane own;
  own.pitch = 90;
  own.roll = 4;
  std::vector<int32_t> pitches;
  for (int i = 0; i < 5; ++i) {
    sim::applyAttitudeRules(own);
    pitches.push_back(own.pitch);
  }
  EXPECT_EQ(pitches, (std::vector<int32_t>{94, 99, 104, 109, 66}));
  EXPECT_EQ(own.heading, 180);
  EXPECT_EQ(own.roll, -176);
}

}  // namespace
