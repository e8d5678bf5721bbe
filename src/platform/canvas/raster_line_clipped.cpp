// Lines clipped analytically: the steps that can touch the bitmap are found
// by arithmetic first, so a line from one end of the 32-bit plane to the
// other costs only its visible pixels, and draws exactly the pixels that the
// unclipped walk would.
#include <algorithm>

#include "platform/canvas/raster.h"

namespace platform::raster {
namespace {

// Step i of the walk sits at major = majorStart + majorDir * i and
// minor = minorStart + minorDir * q(i), where q(i) = round(i * m / n): n is
// the longer extent, m the shorter. An exact half goes to the smaller minor
// coordinate, so a line covers the same pixels in both directions.
struct Walk {
  int64_t majorStart, minorStart;
  int majorDir, minorDir;
  int64_t n, m;
  bool xMajor;

  int64_t bias() const { return minorDir > 0 ? n - 1 : n; }
  __int128 numerator(int64_t i) const { return static_cast<__int128>(2) * i * m + bias(); }
  int64_t q(int64_t i) const { return static_cast<int64_t>(numerator(i) / (2 * static_cast<__int128>(n))); }
};

Walk makeWalk(Point64 from, Point64 to) {
  const int64_t dx = to.x - from.x, dy = to.y - from.y;
  const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  if (ax >= ay) return {from.x, from.y, sx, sy, ax, ay, true};
  return {from.y, from.x, sy, sx, ay, ax, false};
}

// The steps i at which start + dir * i lies in [lo, hi].
Span stepsWithin(int64_t start, int dir, int64_t lo, int64_t hi) {
  return dir > 0 ? Span{lo - start, hi - start} : Span{start - hi, start - lo};
}

// Narrows steps to those whose minor coordinate lies in [lo, hi]; q is
// non-decreasing, so both ends are found by bisection.
Span narrowByMinor(const Walk& w, Span steps, int64_t lo, int64_t hi) {
  if (steps.empty()) return steps;
  const Span qs = stepsWithin(w.minorStart, w.minorDir, lo, hi);
  if (w.q(steps.first) > qs.last || w.q(steps.last) < qs.first) return {};
  int64_t a = steps.first, b = steps.last;  // first step with q >= qs.first
  while (a < b) {
    const int64_t mid = a + (b - a) / 2;
    if (w.q(mid) >= qs.first) b = mid; else a = mid + 1;
  }
  const int64_t first = a;
  a = first, b = steps.last;  // last step with q <= qs.last
  while (a < b) {
    const int64_t mid = a + (b - a + 1) / 2;
    if (w.q(mid) <= qs.last) a = mid; else b = mid - 1;
  }
  return {first, a};
}

// The centres whose stamp can touch the bitmap, along one axis of the given size.
Span visibleCentres(int64_t size, int32_t width) {
  return {-(width / 2), size - 1 + (width - 1) / 2};
}

void stamp(Bitmap& bitmap, int64_t x, int64_t y, int32_t width, uint32_t pixel) {
  if (width == 1) {
    if (x >= 0 && y >= 0 && x < bitmap.width() && y < bitmap.height())
      bitmap.setPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), pixel);
    return;
  }
  const int64_t back = (width - 1) / 2, ahead = width / 2;
  fillBox(bitmap, x - back, y - back, x + ahead, y + ahead, pixel);
}

}  // namespace

void drawClippedLine(Bitmap& bitmap, Point64 from, Point64 to, bool includeEnd, uint32_t pixel, int32_t width) {
  width = std::clamp(width, 1, kMaxPenWidth);
  const Walk w = makeWalk(from, to);
  if (w.n == 0) {
    if (includeEnd) stamp(bitmap, from.x, from.y, width, pixel);
    return;
  }
  const Span xs = visibleCentres(bitmap.width(), width), ys = visibleCentres(bitmap.height(), width);
  const Span majorRange = w.xMajor ? xs : ys, minorRange = w.xMajor ? ys : xs;
  Span steps = stepsWithin(w.majorStart, w.majorDir, majorRange.first, majorRange.last);
  steps.first = std::max<int64_t>(steps.first, 0);
  steps.last = std::min(steps.last, includeEnd ? w.n : w.n - 1);
  steps = narrowByMinor(w, steps, minorRange.first, minorRange.last);
  if (steps.empty()) return;

  // Walk the visible steps with the usual error term, started at the first.
  const __int128 numerator = w.numerator(steps.first);
  int64_t q = static_cast<int64_t>(numerator / (2 * w.n));
  int64_t rest = static_cast<int64_t>(numerator % (2 * w.n));
  for (int64_t i = steps.first; i <= steps.last; ++i) {
    const int64_t major = w.majorStart + w.majorDir * i, minor = w.minorStart + w.minorDir * q;
    stamp(bitmap, w.xMajor ? major : minor, w.xMajor ? minor : major, width, pixel);
    rest += 2 * w.m;
    if (rest >= 2 * w.n) rest -= 2 * w.n, ++q;
  }
}

}  // namespace platform::raster
