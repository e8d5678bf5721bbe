#pragma once
// Round: the nearest integer, an exact half to the even neighbour, taken on a
// value held with a 64-bit significand (long double on x86-64).
#include <cstdint>

namespace world {

namespace detail {
int64_t round64Portable(long double v);
}

// Full-width result; saturates outside the 64-bit range and gives 0 for NaN.
// It runs for every vertex and figure of every frame, so on x86-64 it is one
// x87 store, which rounds to nearest with ties to even in the default mode.
inline int64_t round64(long double v) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63, exact
  if (v >= -kLimit && v < kLimit) {
    int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
  }
#endif
  return detail::round64Portable(v);
}

// The 32-bit result, wrapped as two's complement, the way a rounded value
// lands in a 32-bit integer variable.
inline int32_t Round(long double v) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(round64(v))));
}

}  // namespace world
