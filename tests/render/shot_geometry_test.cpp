#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "point_pairs.h"
#include "render/shot_geometry.h"

namespace render {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

using render_test::XY;
using render_test::xy;

TEST(ShotGeometryTest, CentreRoundsHalvesToEven) {
  struct Case { double x, y; XY want; };
  constexpr Case kCases[] = {
      {100.5, 101.5, {100, 102}},
      {-0.5, -1.5, {0, -2}},
      {10.52, 2.49, {11, 2}},
  };
  for (const Case& c : kCases) EXPECT_EQ(xy(shotCentre(c.x, c.y)), c.want);
}

TEST(ShotGeometryTest, MineSpokeEndsRoundThePositionPlusTheOffset) {
  struct Case { double x, y; int j; XY want; };
  constexpr Case kCases[] = {
      // 10.52 + 4.9497 = 15.47: not the rounded centre 11 plus 5.
      {10.52, 20, 1, {15, 25}},
      {0, 0, 2, {0, 7}},
      {0, 0, 3, {-5, 5}},
      {0, 0, 4, {-7, 0}},
      {0, 0, 6, {0, -7}},
      {0, 0, 8, {7, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.j);
    EXPECT_EQ(xy(mineSpokeEnd(c.x, c.y, c.j)), c.want);
  }
}

TEST(ShotGeometryTest, ExplosionAtLife25IsADot) {
  for (platform::TPoint p : explosionPoints(100.3, 50.7, 25)) EXPECT_EQ(xy(p), XY(100, 51));
}

TEST(ShotGeometryTest, ExplosionTipsAtHalfAndCornersAtAQuarterOfTheLifeLeft) {
  const auto points = explosionPoints(100, 100, 5);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const int j = static_cast<int>(k) + 1;
    const double radius = std::hypot(points[k].X - 100.0, points[k].Y - 100.0);
    // Rounding moves a point by at most half a pixel along each axis.
    EXPECT_NEAR(radius, j % 2 == 1 ? 10 : 5, std::sqrt(0.5)) << "point " << j;
  }
}

TEST(ShotGeometryTest, ExplosionPastLife25IsTheSameStarMirrored) {
  // At life 45 the radius is -10: point j lands where point j + 10 of life 5 is.
  const auto grown = explosionPoints(100, 100, 5);
  const auto mirrored = explosionPoints(100, 100, 45);
  for (std::size_t k = 0; k < 20; ++k) EXPECT_EQ(xy(mirrored[k]), xy(grown[(k + 10) % 20])) << "point " << k + 1;
}

TEST(ShotGeometryTest, CrateRedFollowsTheSineOfLifeOverFive) {
  struct Case { int32_t life, want; };
  constexpr Case kCases[] = {
      {0, 0},     // black
      {8, 255},   // |sin 1.6| * 255 = 254.9; a whole division would take sin 1
      {16, 15},   // |sin 3.2| * 255 = 14.9
      {-8, 255},  // the magnitude of the sine
  };
  for (const Case& c : kCases) EXPECT_EQ(crateIntensity(c.life), c.want) << "life " << c.life;
}

TEST(ShotGeometryTest, CrateStarHasTipsAtSixAndCornersAtThree) {
  const auto points = cratePoints(50, 50);
  EXPECT_EQ(xy(points[0]), XY(55, 54));  // j = 1: 6 at pi / 5
  EXPECT_EQ(xy(points[4]), XY(44, 50));  // j = 5: 6 at pi
  EXPECT_EQ(xy(points[9]), XY(53, 50));  // j = 10: 3 at 2 pi
}

TEST(ShotGeometryTest, ExtremeLivesAndPositionsStayDefined) {
  constexpr int32_t kLives[] = {kMin, kMin + 24, kMax};
  constexpr double kPositions[] = {0, 1e300, -1e300, std::numeric_limits<double>::max()};
  for (int32_t life : kLives) {
    const int32_t red = crateIntensity(life);
    EXPECT_GE(red, 0);
    EXPECT_LE(red, 255);
    for (double x : kPositions) {
      (void)explosionPoints(x, -x, life);
      (void)cratePoints(x, -x);
      (void)mineSpokeEnd(x, -x, 1);
    }
  }
  // Life INT32_MIN: tips at radius (25 + 2^31) / 2, beyond any 32-bit sum.
  const platform::TPoint tip = explosionPoints(0, 0, kMin)[0];
  EXPECT_GT(std::hypot(static_cast<double>(tip.X), static_cast<double>(tip.Y)), 1e8);
}

}  // namespace
}  // namespace render
