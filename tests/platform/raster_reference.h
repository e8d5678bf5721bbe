#pragma once
// Slow, plain readings of the canvas's pixel rules, one pixel or one step at
// a time with exact integer arithmetic, for comparison with the fast raster
// code. They handle any 32-bit coordinates but cost the bitmap's area.
#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

namespace raster_reference {

using Wide = __int128;

inline void fillClipped(platform::Bitmap& b, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t pixel) {
  for (int64_t y = std::max<int64_t>(y0, 0); y <= std::min<int64_t>(y1, b.height() - 1); ++y)
    for (int64_t x = std::max<int64_t>(x0, 0); x <= std::min<int64_t>(x1, b.width() - 1); ++x)
      b.setPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), pixel);
}

// The walk from `from` to `to` along the longer axis: step i (0 <= i <= n)
// puts its centre at major + i and minor + round(i * m / n), an exact half
// rounding toward the smaller minor coordinate. Every centre stamps a
// width x width square, offsets -(width-1)/2 .. width/2.
inline void line(platform::Bitmap& b, int64_t fx, int64_t fy, int64_t tx, int64_t ty, bool includeEnd,
                 uint32_t pixel, int32_t width) {
  width = std::clamp(width, 1, 64);
  const int64_t back = (width - 1) / 2, ahead = width / 2;
  const int64_t dx = tx - fx, dy = ty - fy;
  const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  const bool xMajor = ax >= ay;
  const int64_t n = xMajor ? ax : ay, m = xMajor ? ay : ax;
  const int64_t majorStart = xMajor ? fx : fy, minorStart = xMajor ? fy : fx;
  const int majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1, minorDir = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t last = includeEnd ? n : n - 1;
  const int64_t size = xMajor ? b.width() : b.height();
  // Only the centres within a stamp's reach of the bitmap can show.
  for (int64_t major = -ahead - 1; major <= size + back; ++major) {
    const int64_t i = (major - majorStart) * majorDir;
    if (i < 0 || i > last) continue;
    const Wide num = Wide{2} * i * m + (minorDir > 0 ? n - 1 : n);
    const int64_t q = n == 0 ? 0 : static_cast<int64_t>(num / (Wide{2} * n));
    const int64_t minor = minorStart + minorDir * q;
    const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
    fillClipped(b, x - back, y - back, x + ahead, y + ahead, pixel);
  }
}

// Even-odd: pixel (x, y) is filled when an odd number of the edges that
// span row y (upper end included, lower end not) cross the row at or left
// of the point (x, y).
inline void polygonFill(platform::Bitmap& b, std::span<const platform::TPoint> points, uint32_t pixel) {
  if (points.size() < 3) return;
  for (int32_t y = 0; y < b.height(); ++y)
    for (int32_t x = 0; x < b.width(); ++x) {
      int crossings = 0;
      for (std::size_t k = 0; k < points.size(); ++k) {
        platform::TPoint top = points[k], bottom = points[(k + 1) % points.size()];
        if (top.Y > bottom.Y) std::swap(top, bottom);
        if (!(top.Y <= y && y < bottom.Y)) continue;
        // crossing <= x, multiplied out by the positive height of the edge
        const Wide lhs = Wide{int64_t{y} - top.Y} * (int64_t{bottom.X} - top.X);
        const Wide rhs = Wide{int64_t{x} - top.X} * (int64_t{bottom.Y} - top.Y);
        if (lhs <= rhs) ++crossings;
      }
      if (crossings % 2 == 1) b.setPixel(x, y, pixel);
    }
}

// The ellipse in the box of columns left..right-1 and rows top..bottom-1:
// pixels whose centres lie inside it or on it; the outline is those with a
// 4-neighbour outside. Exact for boxes up to 2^20 pixels on a side.
struct EllipseBox {
  int64_t left, top, width, height;
  bool contains(int64_t x, int64_t y) const {
    if (width <= 0 || height <= 0 || x < left || y < top || x >= left + width || y >= top + height) return false;
    const Wide X = 2 * (x - left) + 1 - width, Y = 2 * (y - top) + 1 - height;
    const Wide w = width, h = height;
    return X * X * h * h + Y * Y * w * w <= w * w * h * h;
  }
};

inline void ellipse(platform::Bitmap& b, EllipseBox box, bool outline, uint32_t outlinePixel, bool inside,
                    uint32_t insidePixel) {
  for (int32_t y = 0; y < b.height(); ++y)
    for (int32_t x = 0; x < b.width(); ++x) {
      if (!box.contains(x, y)) continue;
      const bool rim = !box.contains(x - 1, y) || !box.contains(x + 1, y) || !box.contains(x, y - 1) ||
                       !box.contains(x, y + 1);
      if (rim && outline) b.setPixel(x, y, outlinePixel);
      if (!rim && inside) b.setPixel(x, y, insidePixel);
    }
}

}  // namespace raster_reference
