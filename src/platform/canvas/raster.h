#pragma once
// Clipped pixel primitives under the Canvas. Coordinates are 64-bit so that
// any pair of 32-bit corners, their differences and neighbours fit; every
// routine clips to the bitmap before it loops, so its cost follows what is
// visible, never the size of the figure.
#include <cstdint>
#include <span>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

namespace platform::raster {

// An inclusive run of columns (or rows); empty when first > last.
struct Span {
  int64_t first = 0, last = -1;
  bool empty() const { return first > last; }
};

// Horizontal run of row y, columns first..last inclusive.
void fillSpan(Bitmap& bitmap, int64_t y, Span columns, uint32_t pixel);
// Box of columns x0..x1 and rows y0..y1, all inclusive.
void fillBox(Bitmap& bitmap, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t pixel);

struct Point64 {
  int64_t x = 0, y = 0;
};

// The widest pen drawn; wider pens are drawn at this width.
constexpr int32_t kMaxPenWidth = 64;

// A Bresenham line from `from` to `to`, the end point drawn only if asked.
// A pen wider than one pixel stamps a width x width square centred on every
// step (offsets -(width-1)/2 .. width/2).
void drawLine(Bitmap& bitmap, Point64 from, Point64 to, bool includeEnd, uint32_t pixel, int32_t width);

// Fills the polygon by the even-odd rule: pixel (x, y) is filled when the
// point (x, y), where lines put that pixel, lies inside an odd number of
// times; points on a right or lower boundary count as outside.
void fillEvenOdd(Bitmap& bitmap, std::span<const TPoint> points, uint32_t pixel);

// The ellipse inscribed in the box of columns left..right-1 and rows
// top..bottom-1: the pixels whose centres lie inside it or on it.
class EllipseRows {
 public:
  EllipseRows(int64_t left, int64_t top, int64_t right, int64_t bottom);
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  int64_t top() const { return top_; }
  int64_t bottom() const { return top_ + height_; }  // exclusive
  Span row(int64_t y) const;

 private:
  int64_t left_, top_, width_, height_;
};

// Draws the ellipse's outline (filled pixels with a 4-neighbour outside) and
// inside; a missing colour leaves that part alone.
struct EllipseColours {
  bool outline = false, inside = false;
  uint32_t outlinePixel = 0, insidePixel = 0;
};
void drawEllipse(Bitmap& bitmap, const EllipseRows& ellipse, EllipseColours colours);

}  // namespace platform::raster
