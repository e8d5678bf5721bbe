#pragma once
// One edge of a polygon being filled, stepped down the rows with exact
// whole-number arithmetic.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "platform/canvas/canvas.h"

namespace platform::raster {

// An edge over rows start..end-1 of the rows being filled: from its upper
// end, or the first of those rows, down to its lower end or past the last
// of those rows. Leaving out the lower end counts a corner on a row once
// where the outline passes through it and zero or two times where it turns
// back. Its crossing of the current row plus (dy - 1) / dy is held as the
// whole number x and the fraction r / dy (0 <= r < dy), so x is the
// crossing rounded up: the first column at or right of it. Every row
// further adds whole + part / dy columns.
struct Edge {
  int64_t start, end;
  int64_t x, r, dy, whole, part;

  void step() {
    x += whole;
    r += part;
    if (r >= dy) r -= dy, ++x;
  }
};

// a = q * b + r with 0 <= r < b, for b > 0.
template <class Int>
std::pair<int64_t, int64_t> floorDivide(Int a, int64_t b) {
  Int q = a / b, r = a % b;
  if (r < 0) r += b, --q;
  return {static_cast<int64_t>(q), static_cast<int64_t>(r)};
}

// The edge from a to b if it spans any of rows firstRow..lastRow.
inline bool makeEdge(TPoint a, TPoint b, int64_t firstRow, int64_t lastRow, Edge& e) {
  if (a.Y == b.Y) return false;
  if (a.Y > b.Y) std::swap(a, b);
  if (b.Y <= firstRow || a.Y > lastRow) return false;
  e.start = std::max<int64_t>(a.Y, firstRow);
  e.end = std::min<int64_t>(b.Y, lastRow + 1);
  e.dy = int64_t{b.Y} - a.Y;
  const int64_t dx = int64_t{b.X} - a.X;
  if (dx >= 0 && dx < e.dy) {  // a steep edge needs no division
    e.whole = 0, e.part = dx;
  } else if (dx < 0 && -dx <= e.dy) {
    e.whole = -1, e.part = dx + e.dy;
  } else {
    std::tie(e.whole, e.part) = floorDivide(dx, e.dy);
  }
  // On row start the crossing is a.X + skipped * dx / dy; rounded up, that
  // is a.X + floor((skipped * dx + dy - 1) / dy). Below 2^31 both factors
  // keep the product in 64 bits; an edge from far above needs 128. The
  // quotient always lies between the ends' columns.
  const int64_t skipped = e.start - a.Y;
  const int64_t limit = int64_t{1} << 31;
  if (skipped == 0) {
    e.x = a.X, e.r = e.dy - 1;
  } else if (skipped < limit && dx < limit && dx > -limit) {
    std::tie(e.x, e.r) = floorDivide(skipped * dx + (e.dy - 1), e.dy);
    e.x += a.X;
  } else {
    std::tie(e.x, e.r) = floorDivide(static_cast<__int128>(skipped) * dx + (e.dy - 1), e.dy);
    e.x += a.X;
  }
  return true;
}

}  // namespace platform::raster
