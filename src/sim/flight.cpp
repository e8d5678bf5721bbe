/*
 * Moves the own plane and keeps its angles in range. fly advances the position one step along
 * heading and pitch. wrap carries the plane to the opposite side once it passes the margin.
 * applyAttitudeRules damps or grows roll and pitch. All three change the plane in place, and the
 * world tick calls them in that order.
 */
#include "sim/flight.h"

#include <cmath>

#include "sim/angles.h"
#include "world/round.h"
#include "world/wrap32.h"

namespace sim {

using world::add32;
using world::sub32;

namespace {

// Scales and rounds, as in roll 30 times 0.9 giving 27.
int32_t scaled(int32_t v, long double factor) { return world::Round(static_cast<long double>(v) * factor); }

// Brings an angle that left -180 ... 180 by at most a turn back into it.
int32_t normalised(int32_t angle) {
  // Makes only one correction: 190 becomes -170.
  if (angle > 180) angle = sub32(angle, 360);
  if (angle < -180) angle = add32(angle, 360);
  return angle;
}

}  // namespace

void fly(world::OwnPlane& own) {
  const long double h = radians(own.heading);
  const long double p = radians(own.pitch);
  const long double step = kLevelFlight * own.speed;
  // At speed 1, heading 0 and pitch 60, cos pitch is 0.5, so x moves 4 pixels instead of 8.
  own.planex = add32(own.planex, world::Round(std::cos(h) * std::cos(p) * step));
  own.planey = add32(own.planey, world::Round(std::sin(h) * std::cos(p) * step));
}

void wrap(world::OwnPlane& own, int32_t width, int32_t height) {
  // For a width of 640 the period is 676, so planex 659 becomes -17.
  const int32_t periodX = add32(width, 2 * kWrapMargin);
  const int32_t periodY = add32(height, 2 * kWrapMargin);
  if (own.planex > add32(width, kWrapMargin)) own.planex = sub32(own.planex, periodX);
  if (own.planey > add32(height, kWrapMargin)) own.planey = sub32(own.planey, periodY);
  if (own.planex < -kWrapMargin) own.planex = add32(own.planex, periodX);
  if (own.planey < -kWrapMargin) own.planey = add32(own.planey, periodY);
}

void applyAttitudeRules(world::OwnPlane& own) {
  // Roll levelling tests the pitch before it decays or grows. Pitch 110 grows to 115, so the plane
  // loops over: pitch becomes 65, and roll and heading each turn by 180.
  if (world::abs32(own.pitch) < kLevellingPitch) own.roll = scaled(own.roll, kRollLevelling);
  if (world::abs32(own.pitch) <= kDecayPitch) own.pitch = scaled(own.pitch, kPitchDecay);
  if (world::abs32(own.pitch) > kDecayPitch) own.pitch = scaled(own.pitch, kPitchGrowth);
  if (world::abs32(own.pitch) > kLoopPitch) {
    own.roll = add32(own.roll, 180);
    own.pitch = sub32(180, own.pitch);
    own.heading = add32(own.heading, 180);
  }
  // After a loop, roll 90 plus 180 gives 270, which comes back as -90.
  own.pitch = normalised(own.pitch);
  own.roll = normalised(own.roll);
}

}  // namespace sim
