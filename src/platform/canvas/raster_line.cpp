// Bresenham lines and closed outlines. Nearly every line a frame draws lies
// wholly inside the bitmap; those are walked directly, a pointer step per
// pixel. Any other goes to the clipped walk, which draws the same pixels.
#include <algorithm>

#include "platform/canvas/raster.h"

namespace platform::raster {
namespace {

bool inside(const Bitmap& bitmap, Point64 p) {
  // Negative coordinates wrap to huge unsigned ones.
  return static_cast<uint64_t>(p.x) < static_cast<uint64_t>(bitmap.width()) &&
         static_cast<uint64_t>(p.y) < static_cast<uint64_t>(bitmap.height());
}

// Whether every stamp of a walk between these two points lies inside the
// bitmap: the walk stays within the box of its ends.
bool stampsInside(const Bitmap& bitmap, Point64 from, Point64 to, int32_t width) {
  const int64_t back = (width - 1) / 2, ahead = width / 2;
  const int64_t columns = bitmap.width() - ahead, rows = bitmap.height() - ahead;
  const auto fits = [&](Point64 p) { return p.x >= back && p.y >= back && p.x < columns && p.y < rows; };
  return fits(from) && fits(to);
}

// The walk of drawClippedLine from step 0, with the error term in 64 bits
// (both ends lie inside, so n < 2^31). `stamp` gets each step's pixel; the
// pointer never leaves the box of the line's ends.
template <class Stamp>
void walkInside(Bitmap& bitmap, Point64 from, Point64 to, bool includeEnd, Stamp stamp) {
  const int64_t stride = bitmap.width();
  int64_t dx = to.x - from.x, dy = to.y - from.y, xStep = 1, yStep = stride;
  if (dx < 0) dx = -dx, xStep = -1;
  if (dy < 0) dy = -dy, yStep = -stride;
  const bool xMajor = dx >= dy;
  const int64_t n = xMajor ? dx : dy, m = xMajor ? dy : dx;
  const int64_t majorStep = xMajor ? xStep : yStep, minorStep = xMajor ? yStep : xStep;
  // The tie rule: an exact half goes to the smaller minor coordinate.
  const bool minorForward = (xMajor ? to.y - from.y : to.x - from.x) >= 0;
  int64_t rest = minorForward ? n - 1 : n;
  int64_t left = includeEnd ? n + 1 : n;
  if (left == 0) return;
  uint32_t* p = bitmap.row(static_cast<int32_t>(from.y)) + from.x;
  for (;;) {
    stamp(p);
    if (--left == 0) return;
    p += majorStep;
    rest += 2 * m;
    if (rest >= 2 * n) rest -= 2 * n, p += minorStep;
  }
}

void drawThinInside(Bitmap& bitmap, Point64 from, Point64 to, bool includeEnd, uint32_t pixel) {
  walkInside(bitmap, from, to, includeEnd, [pixel](uint32_t* p) { *p = pixel; });
}

// A wide pen along a row or a column stamps squares that overlap into one
// box, from the first centre's stamp to the last's.
void drawWideStraight(Bitmap& bitmap, Point64 from, Point64 to, bool includeEnd, uint32_t pixel, int32_t width) {
  const int64_t back = (width - 1) / 2, ahead = width / 2;
  const int64_t dx = to.x - from.x, dy = to.y - from.y;
  const int64_t steps = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
  const int64_t last = includeEnd ? steps : steps - 1;
  if (last < 0) return;
  const Point64 end{from.x + (dx > 0 ? last : dx < 0 ? -last : 0), from.y + (dy > 0 ? last : dy < 0 ? -last : 0)};
  fillBox(bitmap, std::min(from.x, end.x) - back, std::min(from.y, end.y) - back, std::max(from.x, end.x) + ahead,
          std::max(from.y, end.y) + ahead, pixel);
}

void drawWideInside(Bitmap& bitmap, Point64 from, Point64 to, bool includeEnd, uint32_t pixel, int32_t width) {
  const int64_t stride = bitmap.width(), back = (width - 1) / 2;
  walkInside(bitmap, from, to, includeEnd, [=](uint32_t* p) {
    uint32_t* corner = p - (back * stride + back);
    for (int32_t r = 0; r < width; ++r) fillPixels(corner + r * stride, width, pixel);
  });
}

}  // namespace

void drawLine(Bitmap& bitmap, Point64 from, Point64 to, bool includeEnd, uint32_t pixel, int32_t width) {
  if (width <= 1 && inside(bitmap, from) && inside(bitmap, to))
    return drawThinInside(bitmap, from, to, includeEnd, pixel);
  width = std::clamp(width, 1, kMaxPenWidth);
  if (width > 1 && (from.x == to.x || from.y == to.y))
    return drawWideStraight(bitmap, from, to, includeEnd, pixel, width);
  if (width > 1 && stampsInside(bitmap, from, to, width))
    return drawWideInside(bitmap, from, to, includeEnd, pixel, width);
  drawClippedLine(bitmap, from, to, includeEnd, pixel, width);
}

void drawOutline(Bitmap& bitmap, std::span<const TPoint> points, uint32_t pixel, int32_t width) {
  const auto corner = [&](std::size_t i) { return Point64{points[i].X, points[i].Y}; };
  const bool thinInside = width <= 1 && std::all_of(points.begin(), points.end(), [&](const TPoint& p) {
                            return inside(bitmap, {p.X, p.Y});
                          });
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point64 a = corner(i), b = corner(i + 1 < points.size() ? i + 1 : 0);
    if (thinInside) {
      drawThinInside(bitmap, a, b, true, pixel);
    } else {
      drawLine(bitmap, a, b, true, pixel, width);
    }
  }
}

}  // namespace platform::raster
