#pragma once
// The own plane's flight step, its wrap around the playfield and the
// attitude rules that level the roll, decay the pitch and loop the plane over.
#include <cstdint>

#include "world/world.h"

namespace sim {

// Pixels per tick in level flight at speed 1.
inline constexpr long double kLevelFlight = 8;
// How far the plane may leave the playfield before it reappears opposite.
inline constexpr int32_t kWrapMargin = 18;

// The attitude factors as 64-bit-significand constants; each lies a hair
// below its decimal value, which is why pitch 110 gives 115 and not 116.
inline constexpr long double kRollLevelling = 0.9L;
inline constexpr long double kPitchDecay = 0.95L;
inline constexpr long double kPitchGrowth = 1.05L;
// |pitch| below this lets the roll level out.
inline constexpr int32_t kLevellingPitch = 50;
// |pitch| up to this decays, above it grows.
inline constexpr int32_t kDecayPitch = 85;
// |pitch| above this loops the plane over.
inline constexpr int32_t kLoopPitch = 110;

// One step along the heading; cos pitch shortens it (and reverses it beyond 90).
void fly(world::OwnPlane& own);
// The four wrap tests, once each: right, bottom, left, top.
void wrap(world::OwnPlane& own, int32_t width, int32_t height);
// Roll levelling, pitch decay or growth, loop-over, then both angles brought
// back into -180 ... 180.
void applyAttitudeRules(world::OwnPlane& own);

}  // namespace sim
