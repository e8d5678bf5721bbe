// Ellipses by rows. A pixel belongs to the ellipse when its centre lies
// inside or on it; in doubled coordinates centred on the box (X = 2x + 1 -
// left - right, Y likewise) that is X²·h² + Y²·w² <= w²·h², which is exact
// for every box a game draws and symmetric in both axes.
#include <algorithm>
#include <cmath>

#include "platform/canvas/raster.h"

namespace platform::raster {

EllipseRows::EllipseRows(int64_t left, int64_t top, int64_t right, int64_t bottom)
    : left_(std::min(left, right)),
      top_(std::min(top, bottom)),
      width_(left < right ? right - left : left - right),
      height_(top < bottom ? bottom - top : top - bottom) {}

namespace {

// Up to this side every product of the test fits in 64 bits (and in a long
// double's significand), so both ways of reckoning agree exactly.
constexpr int64_t kExactSide = int64_t{1} << 15;

// The largest |X| of parity `parity` with inside(X), from an estimate.
template <class Inside>
int64_t settle(int64_t X, int parity, Inside inside) {
  if ((X - parity) % 2 != 0) --X;
  while (inside(X + 2)) X += 2;
  while (X >= 0 && !inside(X)) X -= 2;
  return X;
}

}  // namespace

Span EllipseRows::row(int64_t y) const {
  if (empty() || y < top_ || y >= top_ + height_) return {};
  const int64_t Y = 2 * (y - top_) + 1 - height_;
  const int64_t absY = Y < 0 ? -Y : Y;  // below height_, so the row is inside the box
  // X has the parity of width + 1; estimate the largest |X|, then settle it exactly.
  const int parity = static_cast<int>((width_ + 1) % 2);
  int64_t X;
  if (width_ <= kExactSide && height_ <= kExactSide) {
    const int64_t hh = height_ * height_, room = width_ * width_ * ((height_ - absY) * (height_ + absY));
    const auto estimate = static_cast<int64_t>(std::sqrt(static_cast<double>(room))) / height_;
    X = settle(estimate, parity, [&](int64_t x) { return x * x * hh <= room; });
  } else {
    const long double w = static_cast<long double>(width_), h = static_cast<long double>(height_);
    const long double room =
        w * w * (static_cast<long double>(height_ - absY) * static_cast<long double>(height_ + absY));
    const auto estimate = static_cast<int64_t>(std::floor(std::sqrt(room) / h));
    X = settle(estimate, parity, [&](int64_t x) {
      const long double lx = static_cast<long double>(x);
      return lx * lx * h * h <= room;
    });
  }
  if (X < 0) return {};
  return {left_ + (width_ - 1 - X) / 2, left_ + (width_ - 1 + X) / 2};
}

namespace {

// The part of a row whose four neighbours are all in the ellipse.
Span interior(Span row, Span above, Span below) {
  if (above.empty() || below.empty()) return {};
  return {std::max({row.first + 1, above.first, below.first}), std::min({row.last - 1, above.last, below.last})};
}

// One row: the interior in the brush, the rest of the row in the pen.
void drawRow(uint32_t* pixels, int64_t width, Span row, Span in, const EllipseColours& colours) {
  if (colours.inside) fillRow(pixels, width, in, colours.insidePixel);
  if (!colours.outline) return;
  if (in.empty()) return fillRow(pixels, width, row, colours.outlinePixel);
  fillRow(pixels, width, {row.first, in.first - 1}, colours.outlinePixel);
  fillRow(pixels, width, {in.last + 1, row.last}, colours.outlinePixel);
}

}  // namespace

void drawEllipse(Bitmap& bitmap, const EllipseRows& ellipse, EllipseColours colours) {
  if (ellipse.empty() || !(colours.outline || colours.inside)) return;
  if (drawSmallDisc(bitmap, ellipse, colours)) return;
  const int64_t first = std::max<int64_t>(ellipse.top(), 0);
  const int64_t last = std::min<int64_t>(ellipse.bottom() - 1, bitmap.height() - 1);
  // Each row is worked out once and kept while its neighbours need it.
  Span above = ellipse.row(first - 1), row = ellipse.row(first);
  for (int64_t y = first; y <= last; ++y) {
    const Span below = ellipse.row(y + 1);
    if (!row.empty())
      drawRow(bitmap.row(static_cast<int32_t>(y)), bitmap.width(), row, interior(row, above, below), colours);
    above = row, row = below;
  }
}

}  // namespace platform::raster
