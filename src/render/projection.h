#pragma once
// Turning a model vertex by the plane's attitude and projecting it straight
// down onto the screen around the plane's position.
#include <array>
#include <cstdint>

#include "platform/canvas/canvas.h"
#include "render/plane_model.h"

namespace render {

// p := cosine * p - sine * q and q := cosine * q + sine * p, both from the
// values before the call.
void rotate(double& p, double& q, double sine, double cosine);

// The sines and cosines of one attitude, taken once per plane.
struct Attitude {
  double sinHeading, cosHeading;
  double sinRoll, cosRoll;
  double sinPitch, cosPitch;
};
Attitude attitudeOf(double heading, double roll, double pitch);  // radians

// angle / 180 * pi
double toRadians(double degrees);

// Roll, then pitch, then heading; z is dropped and x, y grow by the size
// factor sin(pitch) / 2 + 1 before being moved to (x, y) and rounded.
platform::TPoint project(const Point3& vertex, int32_t x, int32_t y, const Attitude& attitude);

// The same for one vertex with its angles in radians.
platform::TPoint simpletocurrentconverter(Point3 vertex, int32_t x, int32_t y, double heading, double roll,
                                          double pitch);

// The projected vertices of one plane, indexed by letter - 'a', with the
// sines and cosines taken once; angles in degrees. Vertices past the model's
// lastvertex stay at (0, 0).
using ScreenPoints = std::array<platform::TPoint, 26>;
ScreenPoints projectPlane(const PlaneModel& m, int32_t x, int32_t y, double heading, double roll, double pitch);

}  // namespace render
