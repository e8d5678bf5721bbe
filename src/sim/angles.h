#pragma once
// Angles are whole degrees; every sine and cosine takes them in radians,
// worked out with a 64-bit significand like every other product of the game.
#include <cstdint>
#include <numbers>

namespace sim {

inline constexpr long double kPi = std::numbers::pi_v<long double>;

inline long double radians(long double degrees) { return degrees * kPi / 180; }

}  // namespace sim
