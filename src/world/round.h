#pragma once
// Round: the nearest integer, an exact half to the even neighbour, taken on a
// value held with a 64-bit significand (long double on x86-64).
#include <cstdint>

namespace world {

// Full-width result; saturates outside the 64-bit range and gives 0 for NaN.
int64_t round64(long double v);

// The 32-bit result, wrapped as two's complement, the way a rounded value
// lands in a 32-bit integer variable.
inline int32_t Round(long double v) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(round64(v))));
}

}  // namespace world
