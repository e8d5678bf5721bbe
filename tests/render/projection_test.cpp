/*
 * Tests the plane model and its projection to screen points. buildPlaneModel holds 26 vertices
 * named 'a' to 'z', and rotate turns a pair in place. Two routes must agree: projectPlane converts
 * the whole model from angles in degrees, while simpletocurrentconverter converts one vertex from
 * angles already in radians. Screen coordinates round halves to even and wrap at the ends of the
 * 32-bit range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "point_pairs.h"
#include "render/plane_model.h"
#include "render/projection.h"

namespace render {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

using render_test::XY;
using render_test::xy;

TEST(PlaneModelTest, HoldsTheScaledCoordinatesExactly) {
  // The used column: each value is the double nearest the decimal, e.g. -2.4
  // and not the one step off that a plain double product 3 * 0.8 gives.
  constexpr Point3 kUsed[26] = {
      {4, 16, -3.2},      {-2.4, 14.4, -3.2},  {-2.4, -14.4, -3.2}, {4, -16, -3.2},    {4.8, 0, -3.2},
      {-1.6, 0, -3.2},    {5.6, 17.6, 6.4},    {-0.8, 16, 6.4},     {5.6, -17.6, 6.4}, {-0.8, -16, 6.4},
      {6.4, 0, 6.4},      {0, 0, 6.4},         {9.6, 4, 0},         {9.6, -4, 0},      {-3.2, 2.4, 0},
      {-3.2, -2.4, 0},    {-16.8, 0, 0.8},     {-20, 0, 6.4},       {-16, 0, 6.4},     {-12, 0, 2.4},
      {9.6, 0, 4},        {9.6, 0, -2.4},      {-16.8, 6.4, 0},     {-11.2, 4.8, 0},   {-11.2, -4.8, 0},
      {-16.8, -6.4, 0},
  };
  const PlaneModel m = buildPlaneModel();
  for (int k = 0; k < 26; ++k) {
    SCOPED_TRACE(static_cast<char>('a' + k));
    // Exact equality on doubles, so each coordinate must be the very double listed, not merely a
    // close one.
    EXPECT_EQ(m.planemodel[k].x, kUsed[k].x);
    EXPECT_EQ(m.planemodel[k].y, kUsed[k].y);
    EXPECT_EQ(m.planemodel[k].z, kUsed[k].z);
  }
  // The model holds 9 faces, and 'z' is the last vertex used.
  EXPECT_EQ(m.facecount, 9);
  EXPECT_EQ(m.lastvertex, 'z');
}

TEST(RotateTest, UsesTheValuesFromBeforeTheCall) {
  struct Case { double p, q, sine, cosine, wantP, wantQ; };
  constexpr Case kCases[] = {
      {1, 2, 1, 0, -2, 1},
      {3, 4, 0.6, 0.8, 0, 5},
      {3, 4, 0, 1, 3, 4},
  };
  for (const Case& c : kCases) {
    double p = c.p, q = c.q;
    rotate(p, q, c.sine, c.cosine);
    EXPECT_NEAR(p, c.wantP, 1e-12);
    EXPECT_NEAR(q, c.wantQ, 1e-12);
  }
}

struct VertexCase {
  const char* attitude;
  double heading, roll, pitch;  // degrees
  char vertex;
  XY want;
};

// At rest each vertex lands at the centre plus its rounded x and y: 'g' (5.6, 17.6) gives (326,
// 258). Heading 90 sends (x, y) to (-y, x): 'm' (9.6, 4) gives (316, 249.6), rounded to 250.
constexpr VertexCase kVertexCases[] = {
    {"rest", 0, 0, 0, 'a', {324, 256}},       {"rest", 0, 0, 0, 'g', {326, 258}},
    {"rest", 0, 0, 0, 'm', {330, 244}},       {"rest", 0, 0, 0, 'q', {303, 240}},
    {"rest", 0, 0, 0, 'r', {300, 240}},       {"rest", 0, 0, 0, 'w', {303, 246}},
    {"rest", 0, 0, 0, 'z', {303, 234}},       {"heading 90", 90, 0, 0, 'm', {316, 250}},
    {"heading 90", 90, 0, 0, 'q', {320, 223}}, {"heading 90", 90, 0, 0, 'z', {326, 223}},
    {"roll 90", 0, 90, 0, 'g', {326, 234}},   {"roll 90", 0, 90, 0, 'a', {324, 243}},
    {"pitch 90", 0, 0, 90, 'm', {320, 246}},  {"pitch 90", 0, 0, 90, 'r', {310, 240}},
    {"pitch 90", 0, 0, 90, 'g', {310, 266}},  {"pitch -90", 0, 0, -90, 'm', {320, 242}},
    {"pitch -90", 0, 0, -90, 'g', {323, 249}},
};

TEST(ProjectionTest, PlacesModelVerticesForEachAttitude) {
  const PlaneModel m = buildPlaneModel();
  for (const VertexCase& c : kVertexCases) {
    SCOPED_TRACE(std::string(c.attitude) + " vertex " + c.vertex);
    // The vertex letter is the model index: 'a' is 0.
    const std::size_t k = static_cast<std::size_t>(c.vertex - 'a');
    // Once per plane with the trig taken once, and once per vertex.
    EXPECT_EQ(xy(projectPlane(m, 320, 240, c.heading, c.roll, c.pitch)[k]), c.want);
    // The same vertex through the single-vertex route, with degrees converted by toRadians.
    EXPECT_EQ(xy(simpletocurrentconverter(m.planemodel[k], 320, 240, toRadians(c.heading), toRadians(c.roll),
                                          toRadians(c.pitch))),
              c.want);
  }
}

TEST(ProjectionTest, RoundsExactHalvesToEven) {
  struct Case { Point3 vertex; int32_t x, y; XY want; };
  const Case kCases[] = {
      {{0.5, 2.5, 0}, 0, 0, {0, 2}},
      {{1.5, -0.5, 0}, 0, 0, {2, 0}},
      {{0.5, 1.5, 0}, 320, 240, {320, 242}},
      {{-0.5, -1.5, 9}, 321, 241, {320, 240}},
  };
  for (const Case& c : kCases) EXPECT_EQ(xy(simpletocurrentconverter(c.vertex, c.x, c.y, 0, 0, 0)), c.want);
}

TEST(ProjectionTest, WrapsPastTheEndsOfThe32BitRange) {
  const PlaneModel m = buildPlaneModel();
  const ScreenPoints at = projectPlane(m, kMax, kMin, 0, 0, 0);
  // kMax + 4 wraps to kMin + 3.
  EXPECT_EQ(xy(at['a' - 'a']), XY(kMin + 3, kMin + 16));  // (4, 16) past the top
  // (-20, 0) below the bottom
  EXPECT_EQ(xy(projectPlane(m, kMin, kMax, 0, 0, 0)['r' - 'a']), XY(kMax - 19, kMax));
}

TEST(ProjectionTest, AnyAttitudeStaysWithinTheTurnedSpan) {
  const PlaneModel m = buildPlaneModel();
  constexpr double kAngles[] = {kMin, kMax, -1e300, 1e300};
  for (double a : kAngles) {
    // Even angles of plus or minus 1e300 degrees must give points near the centre.
    const ScreenPoints at = projectPlane(m, 0, 0, a, a, a);
    for (platform::TPoint p : at) {
      // Turning keeps each vertex within 21 of the centre; the size factor is at most 1.5.
      EXPECT_LE(std::abs(p.X), 32);
      EXPECT_LE(std::abs(p.Y), 32);
    }
  }
}

}  // namespace
}  // namespace render
