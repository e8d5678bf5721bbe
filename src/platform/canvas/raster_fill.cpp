// Boxes: rectangles, their sides, and the stamps of wide pens.
#include <algorithm>

#include "platform/canvas/raster.h"

namespace platform::raster {

void fillBox(Bitmap& bitmap, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t pixel) {
  const int64_t top = std::max<int64_t>(y0, 0), bottom = std::min<int64_t>(y1, bitmap.height() - 1);
  const int64_t left = std::max<int64_t>(x0, 0), right = std::min<int64_t>(x1, bitmap.width() - 1);
  if (top > bottom || left > right) return;
  // Clipped once; each row is then a plain run, or a single pixel for the
  // sides of a rectangle.
  uint32_t* corner = bitmap.row(static_cast<int32_t>(top)) + left;
  const int64_t stride = bitmap.width(), rows = bottom - top + 1, columns = right - left + 1;
  if (columns == 1) {
    for (int64_t k = 0; k < rows; ++k) corner[k * stride] = pixel;
  } else {
    for (int64_t k = 0; k < rows; ++k) fillPixels(corner + k * stride, columns, pixel);
  }
}

}  // namespace platform::raster
