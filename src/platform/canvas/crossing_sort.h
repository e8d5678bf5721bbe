#pragma once
// Sorting the few crossings of one row of a polygon: most rows have two or
// four, which sorting networks put in order without a branch.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace platform::raster {

inline void orderPair(int32_t& a, int32_t& b) {
  const int32_t low = std::min(a, b), high = std::max(a, b);
  a = low, b = high;
}

// A sorting network, unrolled: the indices come in pairs, each pair one
// comparator, a min and a max.
template <int... ends>
void sortBy(int32_t* xs) {
  static_assert(sizeof...(ends) % 2 == 0, "comparators come in pairs");
  constexpr int e[] = {ends...};
  [&]<std::size_t... i>(std::index_sequence<i...>) {
    (orderPair(xs[e[2 * i]], xs[e[2 * i + 1]]), ...);
  }(std::make_index_sequence<sizeof...(ends) / 2>{});
}

// Rows of more than four crossings, in the larger figures; out of line, off
// the common path.
void sortManyCrossings(int32_t* xs, std::size_t count);

inline void sortCrossings(int32_t* xs, std::size_t count) {
  if (count == 2) return orderPair(xs[0], xs[1]);
  if (count == 4) return sortBy<0, 1, 2, 3, 0, 2, 1, 3, 1, 2>(xs);
  if (count > 4) sortManyCrossings(xs, count);
}

}  // namespace platform::raster
