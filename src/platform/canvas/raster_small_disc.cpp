// The small ellipses a frame draws by the hundred (bullets 4 x 4, smoke
// 6 x 6, mines 7 x 7) come from a table of their rows, worked out when the
// program is built by the same rule as EllipseRows: centres inside or on
// the ellipse, the outline where a 4-neighbour is outside.
#include <array>
#include <cstdint>

#include "platform/canvas/raster.h"

namespace platform::raster {
namespace {

constexpr int kLargestSide = 8;

// Columns of one row, from the box's left: the left rim first..inFirst-1,
// the inside inFirst..inLast, the right rim inLast+1..last. A row without
// an inside is all left rim; an empty row has first > last.
struct DiscRow {
  int8_t first, inFirst, inLast, last;
};
using DiscRows = std::array<DiscRow, kLargestSide>;

constexpr bool contains(int width, int height, int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  const int X = 2 * x + 1 - width, Y = 2 * y + 1 - height;
  return X * X * height * height + Y * Y * width * width <= width * width * height * height;
}

constexpr DiscRows rowsOf(int width, int height) {
  DiscRows rows{};
  for (int y = 0; y < height; ++y) {
    int first = width, last = -1, inFirst = width, inLast = -1;
    for (int x = 0; x < width; ++x) {
      if (!contains(width, height, x, y)) continue;
      first = x < first ? x : first, last = x;
      const bool inside = contains(width, height, x - 1, y) && contains(width, height, x + 1, y) &&
                          contains(width, height, x, y - 1) && contains(width, height, x, y + 1);
      if (inside) inFirst = x < inFirst ? x : inFirst, inLast = x;
    }
    if (inFirst > inLast) inFirst = last + 1, inLast = last;
    rows[static_cast<std::size_t>(y)] = {static_cast<int8_t>(first), static_cast<int8_t>(inFirst),
                                         static_cast<int8_t>(inLast), static_cast<int8_t>(last)};
  }
  return rows;
}

constexpr auto kDiscs = [] {
  std::array<DiscRows, kLargestSide * kLargestSide> discs{};
  for (int w = 1; w <= kLargestSide; ++w)
    for (int h = 1; h <= kLargestSide; ++h)
      discs[static_cast<std::size_t>((w - 1) * kLargestSide + h - 1)] = rowsOf(w, h);
  return discs;
}();

void setRun(uint32_t* row, int first, int last, uint32_t pixel) { fillPixels(row + first, last - first + 1, pixel); }

}  // namespace

bool drawSmallDisc(Bitmap& bitmap, const EllipseRows& ellipse, EllipseColours colours) {
  const int64_t width = ellipse.width(), height = ellipse.height();
  if (width > kLargestSide || height > kLargestSide || ellipse.empty()) return false;
  if (ellipse.left() < 0 || ellipse.top() < 0 || ellipse.left() + width > bitmap.width() ||
      ellipse.top() + height > bitmap.height())
    return false;
  const DiscRows& rows = kDiscs[static_cast<std::size_t>((width - 1) * kLargestSide + height - 1)];
  uint32_t* const corner = bitmap.row(static_cast<int32_t>(ellipse.top())) + ellipse.left();
  for (int64_t y = 0; y < height; ++y) {
    const DiscRow r = rows[static_cast<std::size_t>(y)];
    uint32_t* row = corner + y * bitmap.width();
    if (colours.inside) setRun(row, r.inFirst, r.inLast, colours.insidePixel);
    if (!colours.outline) continue;
    setRun(row, r.first, r.inFirst - 1, colours.outlinePixel);
    setRun(row, r.inLast + 1, r.last, colours.outlinePixel);
  }
  return true;
}

}  // namespace platform::raster
