/*
 * Unit tests that pin exact numeric results the world code relies on: long double rounding (ties
 * to even, wrap or saturation out of range), the linear congruential generator and its colour
 * draws, two's-complement 32-bit arithmetic, and the start-up world tables.
 */
#include <gtest/gtest.h>

#include <climits>

#include "world/random.h"
#include "world/round.h"
#include "world/world.h"
#include "world/wrap32.h"

namespace {

struct RoundCase {
  long double value;
  int32_t expected;
};

TEST(Round, NearestWithHalvesToEven) {
  const RoundCase cases[] = {
      {0.5L, 0},     {1.5L, 2},          {2.5L, 2},       {-0.5L, 0},      {-1.5L, -2},
      {-2.5L, -2},   {2.4999999L, 2},    {2.5000001L, 3}, {100.5L, 100},   {101.5L, 102},
      {-3.7L, -4},   {0.0L, 0},          {4.5L, 4},       {12.6L, 13},     {47.5L, 48},
  };
  // The cases cover ties of both signs and values just either side of .5; 2.5 gives 2 but 47.5
  // gives 48, so ties go to the even neighbour.
  for (const RoundCase& c : cases) EXPECT_EQ(world::Round(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(Round, AttitudeFactorsLieJustBelowTheirDecimals) {
  // The factors carry a 64-bit significand, so 110 * 1.05 falls short of
  // 115.5 and rounds down instead of to the even 116.
  EXPECT_EQ(world::Round(110 * 1.05L), 115);
  EXPECT_EQ(world::Round(-110 * 1.05L), -115);
  EXPECT_EQ(world::Round(10 * 0.95L), 10);  // 9.5 exactly enough to go to the even 10
  // 94 and 4 are also the even neighbours of 94.5 and 4.5, so these cases pass whether the product
  // falls short of the tie or lands on it.
  EXPECT_EQ(world::Round(90 * 1.05L), 94);
  EXPECT_EQ(world::Round(5 * 0.9L), 4);
}

TEST(Round, OutOfRangeValuesWrapInsteadOfTrapping) {
  // Round reduces modulo 2^32, so 2^31 returns INT32_MIN and 2^32 + 7 returns 7; round64 saturates
  // instead and maps NaN to 0.
  EXPECT_EQ(world::Round(2147483648.0L), INT32_MIN);
  EXPECT_EQ(world::Round(4294967296.0L + 7), 7);
  EXPECT_EQ(world::round64(1e30L), INT64_MAX);
  EXPECT_EQ(world::round64(-1e30L), INT64_MIN);
  EXPECT_EQ(world::round64(__builtin_nanl("")), 0);
}

TEST(Random, FollowsTheLinearCongruentialSequence) {
  // seed := seed * 134775813 + 1; the result is the upper half of seed * n.
  world::Random r(1);
  // Seed 1 steps to 134775814, and 134775814 * 10000 / 2^32 is about 313.8, so the draw is 313.
  EXPECT_EQ(r(10000), 313);
  EXPECT_EQ(r.seed(), 134775814u);
  EXPECT_EQ(r(255), 219);
  EXPECT_EQ(r(255), 51);
  EXPECT_EQ(r(255), 69);
  EXPECT_EQ(r(360), 241);
  EXPECT_EQ(r(1000), 318);
}

TEST(Random, ZeroRangeGivesZeroAndStillAdvances) {
  // The seed advances before the multiply, so seed 0 steps to 1 while a range of 0 still yields 0.
  world::Random r(0);
  EXPECT_EQ(r(0), 0);
  EXPECT_EQ(r.seed(), 1u);
  EXPECT_EQ(r(1), 0);
  EXPECT_EQ(r.seed(), 134775814u);
}

TEST(Random, StaysInRange) {
  world::Random r(12345);
  for (int i = 0; i < 10000; ++i) {
    const int32_t v = r(255);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 255);
  }
}

TEST(ColorNumber, UsesFactors65025And255) {
  world::Random r(1);
  r(10000);  // the same draws as above: r 219, g 51, b 69
  // This value holds only if newColorNumber takes its three draws in red, green, blue order from
  // the same stream.
  EXPECT_EQ(world::newColorNumber(r), 219 * 65025 + 51 * 255 + 69);
}

TEST(Wrap32, WrapsAsTwosComplement) {
  EXPECT_EQ(world::add32(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(world::sub32(INT32_MIN, 1), INT32_MAX);
  EXPECT_EQ(world::mul32(65536, 65536), 0);
  EXPECT_EQ(world::neg32(INT32_MIN), INT32_MIN);
  EXPECT_EQ(world::abs32(-5), 5);
  EXPECT_EQ(world::wrap32(0x1'0000'0005LL), 5);
}

TEST(WorldTables, StartUpValues) {
  world::World w;
  w.clearTables();
  for (const world::TShot& s : w.shots) {
    EXPECT_EQ(s.kind, world::kStartupPlaceholder);
    EXPECT_EQ(s.life, 0);
  }
  for (const world::TPlaneInfo& p : w.planes) EXPECT_EQ(p.id, world::kFreeId);
  EXPECT_EQ(w.occupiedPlanes(), 0);
  w.planes[3].id = 77;
  // Moving one slot's id away from kFreeId raises the count from 0 to 1.
  EXPECT_EQ(w.occupiedPlanes(), 1);
}

}  // namespace

namespace {

// The fast path and the portable one agree everywhere, ties included.
TEST(Round, FastPathMatchesThePortableRounding) {
  const long double cases[] = {0.5L, -0.5L, 1.5L, -2.5L, 1e18L + 0.5L, -9.2e18L, 9.2233720368547758e18L,
                               -9.2233720368547758e18L, 123456.4999999L, 2147483647.5L, -2147483648.5L};
  for (long double v : cases) EXPECT_EQ(world::round64(v), world::detail::round64Portable(v)) << static_cast<double>(v);
  uint64_t bits = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 100000; ++i) {
    bits = bits * 6364136223846793005ull + 1442695040888963407ull;
    // bits >> 20 is below 2^44, so v is a nonnegative multiple of 1/1024 below 2^34, and it is an
    // exact half whenever the low ten bits equal 512.
    const long double v = static_cast<long double>(static_cast<int64_t>(bits >> 20)) / 1024.0L;
    ASSERT_EQ(world::round64(v), world::detail::round64Portable(v)) << static_cast<double>(v);
  }
}

}  // namespace
