#include "platform/canvas/crossing_sort.h"

namespace platform::raster {

// A 20-point star has rows of up to 8 crossings: networks for 6 and 8, an
// insertion sort for other small counts, std::sort past them.
void sortManyCrossings(int32_t* xs, std::size_t count) {
  if (count == 6)
    return sortBy<0, 5, 1, 3, 2, 4, 1, 2, 3, 4, 0, 3, 2, 5, 0, 1, 2, 3, 4, 5, 1, 2, 3, 4>(xs);
  if (count == 8)
    return sortBy<0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7, 0, 1, 2, 3,  //
                  4, 5, 6, 7, 2, 4, 3, 5, 1, 4, 3, 6, 1, 2, 3, 4, 5, 6>(xs);
  if (count > 20) return std::sort(xs, xs + count);
  for (std::size_t i = 1; i < count; ++i) {
    const int32_t x = xs[i];
    std::size_t j = i;
    for (; j > 0 && xs[j - 1] > x; --j) xs[j] = xs[j - 1];
    xs[j] = x;
  }
}

}  // namespace platform::raster
