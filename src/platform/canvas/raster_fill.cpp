// Runs, boxes and the even-odd polygon fill.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/canvas/raster.h"

namespace platform::raster {

void fillSpan(Bitmap& bitmap, int64_t y, Span columns, uint32_t pixel) {
  if (y < 0 || y >= bitmap.height()) return;
  const int64_t first = std::max<int64_t>(columns.first, 0);
  const int64_t last = std::min<int64_t>(columns.last, bitmap.width() - 1);
  if (first > last) return;
  uint32_t* row = bitmap.row(static_cast<int32_t>(y));
  std::fill(row + first, row + last + 1, pixel);
}

void fillBox(Bitmap& bitmap, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t pixel) {
  const int64_t top = std::max<int64_t>(y0, 0);
  const int64_t bottom = std::min<int64_t>(y1, bitmap.height() - 1);
  for (int64_t y = top; y <= bottom; ++y) fillSpan(bitmap, y, {x0, x1}, pixel);
}

namespace {

// The columns x with from <= x < to, clamped to just outside the bitmap so
// that far-off crossings convert to integers safely.
Span columnsBetween(long double from, long double to, int32_t width) {
  const long double lo = -2, hi = static_cast<long double>(width) + 2;
  from = std::clamp(from, lo, hi);
  to = std::clamp(to, lo, hi);
  return {static_cast<int64_t>(std::ceil(from)), static_cast<int64_t>(std::ceil(to)) - 1};
}

// Where the edges cross row y, sorted. An edge counts for the rows from its
// upper end up to, not including, its lower end, so a vertex on the row
// is counted once where the outline passes through it and zero or two times
// where it turns back.
void crossings(std::span<const TPoint> points, int64_t y, std::vector<long double>& out) {
  out.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TPoint& a = points[i];
    const TPoint& b = points[(i + 1) % points.size()];
    if ((a.Y <= y) == (b.Y <= y)) continue;
    const long double t = static_cast<long double>(y - a.Y) / (static_cast<long double>(b.Y) - a.Y);
    out.push_back(a.X + t * (static_cast<long double>(b.X) - a.X));
  }
  std::sort(out.begin(), out.end());
}

}  // namespace

// Pixel (x, y) is sampled at its centre, the point (x, y) itself, as lines
// treat it; spans are half-open, so the fill of a box stops one short of its
// right and bottom edges like Rectangle's.
void fillEvenOdd(Bitmap& bitmap, std::span<const TPoint> points, uint32_t pixel) {
  if (points.size() < 3) return;
  int64_t minY = points[0].Y, maxY = points[0].Y;
  for (const TPoint& p : points) minY = std::min<int64_t>(minY, p.Y), maxY = std::max<int64_t>(maxY, p.Y);
  const int64_t first = std::max<int64_t>(minY, 0);
  const int64_t last = std::min<int64_t>(maxY - 1, bitmap.height() - 1);
  std::vector<long double> xs;
  for (int64_t y = first; y <= last; ++y) {
    crossings(points, y, xs);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      fillSpan(bitmap, y, columnsBetween(xs[i], xs[i + 1], bitmap.width()), pixel);
  }
}

}  // namespace platform::raster
