// The even-odd polygon fill. The rows are taken a window at a time: each
// edge is walked down the window once, noting where it crosses every row,
// then each row's few crossings are sorted and the runs between them
// filled. Crossings are kept as exact fractions and stepped by whole
// numbers, so a point that lies on an edge is decided by the rule, never by
// rounding, and the common figure costs no allocation.
#include <algorithm>

#include "platform/canvas/crossing_sort.h"
#include "platform/canvas/polygon_edge.h"
#include "platform/canvas/raster.h"
#include "platform/canvas/scratch_array.h"

namespace platform::raster {
namespace {

// Crossings noted at a time: 51 rows of a 20-point figure, the most points
// a frame's figures have; larger tables go to the heap.
constexpr std::size_t kCrossingsOnStack = 1024;

// Where the edges cross a window of rows: at most one crossing per edge on
// each row.
class CrossingTable {
 public:
  CrossingTable(std::size_t rows, std::size_t perRow) : perRow_(perRow), cells_(rows * perRow), counts_(rows) {}

  void clear(std::size_t rows) { std::fill_n(counts_.data(), rows, uint32_t{0}); }

  // Walks the edge down its rows of the window starting at row `top`.
  void walk(Edge e, int64_t top) {
    const auto first = static_cast<std::size_t>(e.start - top), last = static_cast<std::size_t>(e.end - top);
    int32_t* cell = &cells_[first * perRow_];
    for (std::size_t k = first; k < last; ++k, cell += perRow_) {
      cell[counts_[k]++] = static_cast<int32_t>(e.x);  // between the ends' columns
      e.step();
    }
  }

  // Fills `rows` rows from `top`. Pairs of sorted crossings bound the runs:
  // [x0, x1), [x2, x3), ... Without `clip` every crossing is known to lie
  // within the bitmap's columns.
  template <bool clip>
  void fill(Bitmap& bitmap, int64_t top, std::size_t rows, uint32_t pixel) {
    uint32_t* const firstRow = bitmap.row(static_cast<int32_t>(top));
    const int64_t width = bitmap.width();
    for (std::size_t k = 0; k < rows; ++k) {
      uint32_t* row = firstRow + static_cast<int64_t>(k) * width;
      int32_t* xs = &cells_[k * perRow_];
      const std::size_t count = counts_[k];
      sortCrossings(xs, count);
      for (std::size_t i = 0; i + 1 < count; i += 2) {
        if constexpr (clip) {
          fillRow(row, width, {xs[i], int64_t{xs[i + 1]} - 1}, pixel);
        } else {
          fillPixels(row + xs[i], xs[i + 1] - xs[i], pixel);
        }
      }
    }
  }

 private:
  std::size_t perRow_;
  ScratchArray<int32_t, kCrossingsOnStack> cells_;
  ScratchArray<uint32_t, kCrossingsOnStack> counts_;
};

}  // namespace

// Pixel (x, y) is sampled at its centre, the point (x, y) itself, as lines
// treat it: it is filled when an odd number of edge crossings of row y lie
// at or left of x. Runs are half-open, so the fill of a box stops one short
// of its right and bottom edges like Rectangle's.
void fillEvenOdd(Bitmap& bitmap, std::span<const TPoint> points, uint32_t pixel) {
  const std::size_t count = points.size();
  if (count < 3) return;
  int64_t minX = points[0].X, maxX = points[0].X, minY = points[0].Y, maxY = points[0].Y;
  for (const TPoint& p : points) {
    minX = std::min<int64_t>(minX, p.X), maxX = std::max<int64_t>(maxX, p.X);
    minY = std::min<int64_t>(minY, p.Y), maxY = std::max<int64_t>(maxY, p.Y);
  }
  const int64_t firstRow = std::max<int64_t>(minY, 0), lastRow = std::min<int64_t>(maxY - 1, bitmap.height() - 1);
  if (firstRow > lastRow || bitmap.width() <= 0) return;
  // Crossings lie between the outermost points, so inside them no run needs clipping.
  const bool clip = minX < 0 || maxX >= bitmap.width();

  // As many rows at a time as the table holds; a figure taller than that
  // sets up its edges again for each window.
  const auto window = std::min(static_cast<int64_t>(std::max<std::size_t>(1, kCrossingsOnStack / count)),
                               lastRow - firstRow + 1);
  CrossingTable table(static_cast<std::size_t>(window), count);
  for (int64_t top = firstRow; top <= lastRow; top += window) {
    const int64_t bottom = std::min(top + window, lastRow + 1);
    table.clear(static_cast<std::size_t>(bottom - top));
    Edge e;
    for (std::size_t i = 0; i < count; ++i)
      if (makeEdge(points[i], points[i + 1 < count ? i + 1 : 0], top, bottom - 1, e)) table.walk(e, top);
    const auto rows = static_cast<std::size_t>(bottom - top);
    if (clip) {
      table.fill<true>(bitmap, top, rows, pixel);
    } else {
      table.fill<false>(bitmap, top, rows, pixel);
    }
  }
}

}  // namespace platform::raster
