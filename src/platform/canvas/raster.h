#pragma once
// Clipped pixel primitives under the Canvas. Coordinates are 64-bit so that
// any pair of 32-bit corners, their differences and neighbours fit; every
// routine clips to the bitmap before it loops, so its cost follows what is
// visible, never the size of the figure.
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

namespace platform::raster {

// An inclusive run of columns (or rows); empty when first > last.
struct Span {
  int64_t first = 0, last = -1;
  bool empty() const { return first > last; }
};

// Sets count pixels from p on (none when count <= 0), four at a time: the
// runs a frame fills are short and many, so the loop is kept free of the
// set-up a general fill would spend on aligning them.
inline void fillPixels(uint32_t* p, int64_t count, uint32_t pixel) {
  if (count < 4) {
    if (count > 0) p[0] = p[count / 2] = p[count - 1] = pixel;  // covers 1, 2 or 3
    return;
  }
  const uint32_t four[4] = {pixel, pixel, pixel, pixel};
  // The last four overlap what the loop set, as the two stores of 4 to 8 overlap.
  for (int64_t i = 4; i < count - 4; i += 4) std::memcpy(p + i, four, sizeof four);
  std::memcpy(p, four, sizeof four);
  std::memcpy(p + count - 4, four, sizeof four);
}

// Columns first..last inclusive of one row of a bitmap `width` wide, clipped to it.
inline void fillRow(uint32_t* row, int64_t width, Span columns, uint32_t pixel) {
  const int64_t first = columns.first < 0 ? 0 : columns.first;
  const int64_t end = columns.last < width ? columns.last + 1 : width;
  if (first < end) fillPixels(row + first, end - first, pixel);
}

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
// The same line for any ends and width, clipped analytically to the bitmap;
// drawLine hands it the lines that do not lie wholly inside.
void drawClippedLine(Bitmap& bitmap, Point64 from, Point64 to, bool includeEnd, uint32_t pixel, int32_t width);
// The closed outline of a polygon: a line from each point to the next, end
// points included, and from the last back to the first.
void drawOutline(Bitmap& bitmap, std::span<const TPoint> points, uint32_t pixel, int32_t width);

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
  int64_t left() const { return left_; }
  int64_t top() const { return top_; }
  int64_t width() const { return width_; }
  int64_t height() const { return height_; }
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
// The same for an ellipse of at most 8 x 8 wholly inside the bitmap, from a
// table; false, drawing nothing, for any other.
bool drawSmallDisc(Bitmap& bitmap, const EllipseRows& ellipse, EllipseColours colours);

}  // namespace platform::raster
