/*
 * Converts degrees to radians and takes the six sines and cosines once per plane in attitudeOf.
 * project then turns each vertex by roll, pitch and heading through rotate, drops z, scales x and
 * y by a pitch-dependent factor and offsets them by the plane's position.
 */
#include "render/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "world/round.h"

namespace render {

// Sums of products are formed with a 64-bit significand and stored as
// doubles, as the x87 unit the game's arithmetic was first written for did.
void rotate(double& p, double& q, double sine, double cosine) {
  // Both originals are copied first, so q is updated from p's old value, not the freshly rotated
  // one.
  const long double p0 = p, q0 = q;
  p = static_cast<double>(cosine * p0 - sine * q0);
  q = static_cast<double>(cosine * q0 + sine * p0);
}

Attitude attitudeOf(double heading, double roll, double pitch) {
  return Attitude{std::sin(heading), std::cos(heading), std::sin(roll),
                  std::cos(roll),    std::sin(pitch),   std::cos(pitch)};
}

double toRadians(double degrees) {
  return static_cast<double>(static_cast<long double>(degrees) / 180 * std::numbers::pi_v<long double>);
}

platform::TPoint project(const Point3& vertex, int32_t x, int32_t y, const Attitude& attitude) {
  double a = vertex.x, b = vertex.y, c = vertex.z;
  rotate(b, c, attitude.sinRoll, attitude.cosRoll);
  rotate(a, c, attitude.sinPitch, attitude.cosPitch);
  rotate(a, b, attitude.sinHeading, attitude.cosHeading);
  // Example: a pitch of 90 degrees gives sine 1 and a factor of 1.5; -90 degrees gives 0.5,
  // drawing the plane at half size.
  const double f = static_cast<double>(static_cast<long double>(attitude.sinPitch) / 2 + 1);
  // Rounded in long double and wrapped: any 32-bit position is safe.
  return platform::TPoint{world::Round(static_cast<long double>(f) * a + x),
                          world::Round(static_cast<long double>(f) * b + y)};
}

platform::TPoint simpletocurrentconverter(Point3 vertex, int32_t x, int32_t y, double heading, double roll,
                                          double pitch) {
  // Unlike projectPlane, the angles here are used as radians without conversion.
  return project(vertex, x, y, attitudeOf(heading, roll, pitch));
}

ScreenPoints projectPlane(const PlaneModel& m, int32_t x, int32_t y, double heading, double roll, double pitch) {
  const Attitude attitude = attitudeOf(toRadians(heading), toRadians(roll), toRadians(pitch));
  // Example: lastvertex 'z' gives 26, so every vertex is projected. A lastvertex before 'a' gives
  // 0, leaving every point at (0, 0).
  const int count = std::clamp(m.lastvertex - 'a' + 1, 0, static_cast<int>(m.planemodel.size()));
  ScreenPoints screen{};
  for (int k = 0; k < count; ++k) {
    screen[static_cast<std::size_t>(k)] = project(m.planemodel[static_cast<std::size_t>(k)], x, y, attitude);
  }
  return screen;
}

}  // namespace render
