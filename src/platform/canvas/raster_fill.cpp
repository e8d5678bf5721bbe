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

// The columns whose centres lie in [from, to), clamped to just outside the
// bitmap so that far-off crossings convert to integers safely.
Span centresBetween(long double from, long double to, int32_t width) {
  const long double lo = -2, hi = static_cast<long double>(width) + 2;
  from = std::clamp(from, lo, hi);
  to = std::clamp(to, lo, hi);
  return {static_cast<int64_t>(std::ceil(from - 0.5L)), static_cast<int64_t>(std::ceil(to - 0.5L)) - 1};
}

// Where each edge crosses the horizontal line through the row's centres.
void crossings(std::span<const TPoint> points, long double centreY, std::vector<long double>& out) {
  out.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TPoint& a = points[i];
    const TPoint& b = points[(i + 1) % points.size()];
    // Vertices sit on whole rows and centres on half rows, so no vertex is ever hit.
    if ((a.Y < centreY) == (b.Y < centreY)) continue;
    const long double t = (centreY - a.Y) / (static_cast<long double>(b.Y) - a.Y);
    out.push_back(a.X + t * (static_cast<long double>(b.X) - a.X));
  }
  std::sort(out.begin(), out.end());
}

}  // namespace

void fillEvenOdd(Bitmap& bitmap, std::span<const TPoint> points, uint32_t pixel) {
  if (points.size() < 3) return;
  int64_t minY = points[0].Y, maxY = points[0].Y;
  for (const TPoint& p : points) minY = std::min<int64_t>(minY, p.Y), maxY = std::max<int64_t>(maxY, p.Y);
  // Row y is sampled at y + 0.5, so rows minY .. maxY - 1 can hold pixels.
  const int64_t first = std::max<int64_t>(minY, 0);
  const int64_t last = std::min<int64_t>(maxY - 1, bitmap.height() - 1);
  std::vector<long double> xs;
  for (int64_t y = first; y <= last; ++y) {
    crossings(points, static_cast<long double>(y) + 0.5L, xs);
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      fillSpan(bitmap, y, centresBetween(xs[i], xs[i + 1], bitmap.width()), pixel);
  }
}

}  // namespace platform::raster
