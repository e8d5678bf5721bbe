#include "world/round.h"

#include <cfenv>
#include <cmath>

namespace world {

int64_t round64(long double v) {
  if (std::isnan(v)) return 0;
  // 2^63 is exact in long double; anything at or beyond it saturates.
  constexpr long double kLimit = 9223372036854775808.0L;
  if (v >= kLimit) return INT64_MAX;
  if (v < -kLimit) return INT64_MIN;
  // The default rounding mode is to nearest with ties to even.
  return std::llrintl(v);
}

}  // namespace world
