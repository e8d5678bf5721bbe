#include "world/round.h"

#include <cmath>

namespace world::detail {

int64_t round64Portable(long double v) {
  if (std::isnan(v)) return 0;
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  if (v >= kLimit) return INT64_MAX;
  if (v < -kLimit) return INT64_MIN;
  // The default rounding mode is to nearest with ties to even.
  return std::llrintl(v);
}

}  // namespace world::detail
