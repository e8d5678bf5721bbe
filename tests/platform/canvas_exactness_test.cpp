// The raster code takes shortcuts for speed (no clipping work for lines that
// lie inside, edge tables, small-disc rows); these tests hold every pixel to
// the plain per-pixel rules of raster_reference.h over thousands of random
// figures, near the bitmap and anywhere in the 32-bit plane, and hold a whole
// random scene to a checksum recorded before any shortcut existed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pixel_picture.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/raster.h"
#include "raster_reference.h"

namespace {

using platform::Bitmap;
using platform::BrushStyle;
using platform::Canvas;
using platform::PenStyle;
using platform::TPoint;

// A fixed, self-contained generator, so the figures are the same on every
// standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // Uniform enough in [lo, hi] for small ranges.
  int32_t in(int64_t lo, int64_t hi) {
    return static_cast<int32_t>(lo + static_cast<int64_t>(next() % static_cast<uint64_t>(hi - lo + 1)));
  }
  bool chance(int percent) { return in(0, 99) < percent; }
  // Mostly near a bitmap of this size, sometimes far off, sometimes anywhere.
  int32_t coordinate(int32_t size) {
    const int32_t pick = in(0, 9);
    if (pick < 7) return in(-12, int64_t{size} + 12);
    if (pick < 9) return in(-5000, 5000);
    return static_cast<int32_t>(static_cast<uint32_t>(next()));
  }
  TPoint point(const Bitmap& b) { return {coordinate(b.width()), coordinate(b.height())}; }
  int32_t penWidth() { return chance(70) ? 1 : chance(95) ? in(2, 5) : 100; }

 private:
  uint64_t state_;
};

constexpr uint32_t kInk = 0x00C81E32;

// A game-sized figure: points scattered around a centre near the bitmap.
std::vector<TPoint> starAround(Random& r, const Bitmap& b, int count) {
  const TPoint centre{r.in(-10, int64_t{b.width()} + 10), r.in(-10, int64_t{b.height()} + 10)};
  const int32_t reach = r.in(0, 40);
  std::vector<TPoint> points;
  for (int k = 0; k < count; ++k) points.push_back({centre.X + r.in(-reach, reach), centre.Y + r.in(-reach, reach)});
  return points;
}

std::vector<TPoint> scattered(Random& r, const Bitmap& b, int count) {
  std::vector<TPoint> points;
  for (int k = 0; k < count; ++k) points.push_back(r.point(b));
  return points;
}

std::string describe(std::span<const TPoint> points) {
  std::string out;
  for (const TPoint& p : points) out += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ") ";
  return out;
}

TEST(CanvasExactnessTest, RandomLinesMatchThePlainWalk) {
  Random r(1);
  for (int k = 0; k < 4000; ++k) {
    Bitmap fast(41, 29, pixel_picture::kPaper);
    Bitmap slow = fast;
    const TPoint a = r.point(fast);
    TPoint b = r.chance(30) ? TPoint{a.X + r.in(-9, 9), a.Y + r.in(-9, 9)} : r.point(fast);
    if (r.chance(15)) (r.chance(50) ? b.X : b.Y) = (r.chance(50) ? a.X : a.Y);  // along a row or a column
    const bool includeEnd = r.chance(50);
    const int32_t width = r.penWidth();
    platform::raster::drawLine(fast, {a.X, a.Y}, {b.X, b.Y}, includeEnd, kInk, width);
    raster_reference::line(slow, a.X, a.Y, b.X, b.Y, includeEnd, kInk, width);
    ASSERT_EQ(fast.pixels(), slow.pixels()) << describe(std::vector<TPoint>{a, b}) << "end " << includeEnd
                                            << " width " << width;
  }
}

TEST(CanvasExactnessTest, RandomPolygonsFillAsThePerPixelRule) {
  Random r(2);
  for (int k = 0; k < 3000; ++k) {
    Bitmap fast(37, 31, pixel_picture::kPaper);
    Bitmap slow = fast;
    // Mostly the game's sizes (up to 20 points), some larger than any it draws.
    const int count = r.chance(85) ? r.in(3, 20) : r.in(21, 48);
    const std::vector<TPoint> points = r.chance(60) ? starAround(r, fast, count) : scattered(r, fast, count);
    platform::raster::fillEvenOdd(fast, points, kInk);
    raster_reference::polygonFill(slow, points, kInk);
    ASSERT_EQ(fast.pixels(), slow.pixels()) << describe(points);
  }
}

// A polygon's outline is its closed chain of lines, end points included.
TEST(CanvasExactnessTest, RandomOutlinesAreTheirLines) {
  Random r(5);
  for (int k = 0; k < 2000; ++k) {
    Bitmap fast(37, 31, pixel_picture::kPaper);
    Bitmap slow = fast;
    const int count = r.in(1, 24);
    const std::vector<TPoint> points = r.chance(60) ? starAround(r, fast, count) : scattered(r, fast, count);
    const int32_t width = r.penWidth();
    Canvas canvas(fast);
    canvas.pen = {PenStyle::Solid, 0x0000C8, width};
    canvas.brush.style = BrushStyle::Clear;
    canvas.Polygon(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const TPoint a = points[i], b = points[(i + 1) % points.size()];
      raster_reference::line(slow, a.X, a.Y, b.X, b.Y, true, platform::toPixel(0x0000C8), width);
    }
    ASSERT_EQ(fast.pixels(), slow.pixels()) << describe(points) << "width " << width;
  }
}

TEST(CanvasExactnessTest, RandomEllipsesMatchThePerPixelRule) {
  Random r(3);
  for (int k = 0; k < 3000; ++k) {
    Bitmap fast(33, 27, pixel_picture::kPaper);
    Bitmap slow = fast;
    const int32_t reach = r.chance(80) ? 12 : 3000;
    const int32_t x1 = r.in(-15, 48), y1 = r.in(-15, 42);
    const int32_t x2 = x1 + r.in(-reach, reach), y2 = y1 + r.in(-reach, reach);
    Canvas canvas(fast);
    canvas.pen = {r.chance(80) ? PenStyle::Solid : PenStyle::Clear, 0x0000C8, 1};
    canvas.brush.setColor(0xC80000);
    if (r.chance(20)) canvas.brush.style = BrushStyle::Clear;
    canvas.Ellipse(x1, y1, x2, y2);
    const bool pen = canvas.pen.style == PenStyle::Solid, brush = canvas.brush.style == BrushStyle::Solid;
    const uint32_t penPixel = platform::toPixel(canvas.pen.color), brushPixel = platform::toPixel(canvas.brush.color);
    const int32_t left = std::min(x1, x2), top = std::min(y1, y2);
    const raster_reference::EllipseBox box{left, top, std::max(x1, x2) - int64_t{left}, std::max(y1, y2) - int64_t{top}};
    raster_reference::ellipse(slow, box, pen || brush, pen ? penPixel : brushPixel, brush, brushPixel);
    ASSERT_EQ(fast.pixels(), slow.pixels()) << x1 << "," << y1 << " - " << x2 << "," << y2 << " pen " << pen
                                            << " brush " << brush;
  }
}

// FNV-1a over the pixels, folded after every figure so that no later
// figure can hide a difference.
uint64_t fold(uint64_t hash, const Bitmap& b) {
  for (uint32_t p : b.pixels())
    for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((p >> shift) & 0xFFu)) * 0x100000001B3u;
  return hash;
}

void drawRandomFigure(Random& r, Canvas& c) {
  const Bitmap& b = c.bitmap();
  c.pen = {r.chance(85) ? PenStyle::Solid : PenStyle::Clear, static_cast<int32_t>(r.next() & 0xFFFFFF), r.penWidth()};
  c.brush.setColor(static_cast<int32_t>(r.next() & 0xFFFFFF));
  if (r.chance(15)) c.brush.style = BrushStyle::Clear;
  switch (r.in(0, 3)) {
    case 0: {
      const TPoint a = r.point(b), e = r.point(b);
      c.MoveTo(a.X, a.Y);
      c.LineTo(e.X, e.Y);
      return;
    }
    case 1: {
      // Always with a pen, as the game draws them. The recorded fill found
      // crossings in long double and could miss by one pixel where an edge
      // passes exactly through a pixel's point; the edge's own outline covers
      // that pixel, so only the fill alone tells the exact fill from it.
      c.pen.style = PenStyle::Solid;
      const int count = r.chance(85) ? r.in(1, 20) : r.in(21, 40);
      const std::vector<TPoint> points = r.chance(60) ? starAround(r, b, count) : scattered(r, b, count);
      c.Polygon(points);
      return;
    }
    case 2: {
      const TPoint a = r.point(b), e = r.chance(70) ? TPoint{a.X + r.in(-9, 9), a.Y + r.in(-9, 9)} : r.point(b);
      c.Ellipse(a.X, a.Y, e.X, e.Y);
      return;
    }
    default: {
      const TPoint a = r.point(b), e = r.point(b);
      c.Rectangle(a.X, a.Y, e.X, e.Y);
    }
  }
}

// Recorded from the canvas as it was before the fast paths; any change of
// any pixel of any figure changes it.
constexpr uint64_t kSceneChecksum = 0xfa1a4c851040479fu;

TEST(CanvasExactnessTest, RandomSceneKeepsItsRecordedChecksum) {
  Random r(4);
  Bitmap bitmap(97, 71, pixel_picture::kPaper);
  Canvas canvas(bitmap);
  uint64_t hash = 0xCBF29CE484222325u;
  for (int k = 0; k < 3000; ++k) {
    drawRandomFigure(r, canvas);
    hash = fold(hash, bitmap);
  }
  EXPECT_EQ(hash, kSceneChecksum) << std::hex << "0x" << hash;
}

}  // namespace
