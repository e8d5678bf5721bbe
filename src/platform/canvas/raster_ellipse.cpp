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

Span EllipseRows::row(int64_t y) const {
  if (empty() || y < top_ || y >= top_ + height_) return {};
  const int64_t Y = 2 * (y - top_) + 1 - height_;
  const int64_t absY = Y < 0 ? -Y : Y;  // below height_, so the row is inside the box
  const long double w = static_cast<long double>(width_), h = static_cast<long double>(height_);
  const long double room = w * w * (static_cast<long double>(height_ - absY) * static_cast<long double>(height_ + absY));
  auto inside = [&](int64_t X) {
    const long double x = static_cast<long double>(X);
    return x * x * h * h <= room;
  };
  // X has the parity of width + 1; estimate the largest |X|, then settle it exactly.
  const int parity = static_cast<int>((width_ + 1) % 2);
  int64_t X = static_cast<int64_t>(std::floor(std::sqrt(room) / h));
  if ((X - parity) % 2 != 0) --X;
  while (inside(X + 2)) X += 2;
  while (X >= 0 && !inside(X)) X -= 2;
  if (X < 0) return {};
  return {left_ + (width_ - 1 - X) / 2, left_ + (width_ - 1 + X) / 2};
}

namespace {

// The part of a row whose four neighbours are all in the ellipse.
Span interior(Span row, Span above, Span below) {
  if (above.empty() || below.empty()) return {};
  return {std::max({row.first + 1, above.first, below.first}), std::min({row.last - 1, above.last, below.last})};
}

}  // namespace

void drawEllipse(Bitmap& bitmap, const EllipseRows& ellipse, EllipseColours colours) {
  if (ellipse.empty() || !(colours.outline || colours.inside)) return;
  const int64_t first = std::max<int64_t>(ellipse.top(), 0);
  const int64_t last = std::min<int64_t>(ellipse.bottom() - 1, bitmap.height() - 1);
  for (int64_t y = first; y <= last; ++y) {
    const Span row = ellipse.row(y);
    if (row.empty()) continue;
    const Span in = interior(row, ellipse.row(y - 1), ellipse.row(y + 1));
    if (colours.inside) fillSpan(bitmap, y, in, colours.insidePixel);
    if (!colours.outline) continue;
    if (in.empty()) {
      fillSpan(bitmap, y, row, colours.outlinePixel);
    } else {
      fillSpan(bitmap, y, {row.first, in.first - 1}, colours.outlinePixel);
      fillSpan(bitmap, y, {in.last + 1, row.last}, colours.outlinePixel);
    }
  }
}

}  // namespace platform::raster
