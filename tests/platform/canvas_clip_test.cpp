// Coordinates from the network may be anywhere in the 32-bit range: every
// figure must draw exactly its visible part, without overflow, and without
// walking the invisible rest (a walk over 2^32 steps would never finish).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "pixel_picture.h"
#include "platform/canvas/canvas.h"

namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::PenStyle;
using platform::rgb;
using platform::TColor;
using platform::TPoint;
using platform::TRect;
using pixel_picture::kPaper;

// The two ends of the 32-bit range; a span such as kMax - kMin does not fit in int32_t, which is
// why copiedByRule below widens every difference to int64_t.
constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;
// Pen and brush get distinct colours so the picture can show pen pixels as 'P' and brush pixels as
// 'B'.
constexpr TColor kPen = rgb(200, 0, 0);
constexpr TColor kBrush = rgb(0, 0, 200);

// One figure: a name for SCOPED_TRACE, a drawing call made on a fresh canvas, and the expected
// picture with its leading newline, as pixel_picture::picture returns it.
struct ClipCase {
  const char* what;
  std::function<void(Canvas&)> draw;
  const char* picture;  // 8 x 8
};

// The corners come in either order, and the right and bottom bounds are exclusive: Rectangle(kMax,
// 2, kMin, 5) outlines rows 2 and 4 and fills row 3. A box whose left equals its right draws
// nothing. In the steep line the step index at row 0 is 2^31, and 2^31 / (2^32 - 1) is just over
// one half, so that centre rounds to column 1.
TEST(CanvasClipTest, FarOffFiguresDrawOnlyTheirVisiblePart) {
  const ClipCase cases[] = {
      {"rectangle over the whole plane: only the inside shows", [](Canvas& c) { c.Rectangle(kMin, kMin, kMax, kMax); }, R"(
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
)"},
      {"rectangle band: its top and bottom rows show", [](Canvas& c) { c.Rectangle(kMax, 2, kMin, 5); }, R"(
........
........
PPPPPPPP
BBBBBBBB
PPPPPPPP
........
........
........
)"},
      {"rectangle collapsed at the corner of the plane", [](Canvas& c) { c.Rectangle(kMin, kMin, kMin, kMax); }, R"(
........
........
........
........
........
........
........
........
)"},
      {"ellipse over the whole plane", [](Canvas& c) { c.Ellipse(kMin, kMin, kMax, kMax); }, R"(
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
)"},
      {"ellipse as wide as the plane, six rows high", [](Canvas& c) { c.Ellipse(kMin, 1, kMax, 7); }, R"(
........
PPPPPPPP
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
PPPPPPPP
........
)"},
      {"huge ellipse whose box corner is here", [](Canvas& c) { c.Ellipse(0, 0, kMax, kMax); }, R"(
........
........
........
........
........
........
........
........
)"},
      {"diagonal line from far to far", [](Canvas& c) { c.MoveTo(-2000000000, -2000000000); c.LineTo(2000000000, 2000000000); }, R"(
P.......
.P......
..P.....
...P....
....P...
.....P..
......P.
.......P
)"},
      {"anti-diagonal line from far to far", [](Canvas& c) { c.MoveTo(-2000000000, 2000000007); c.LineTo(2000000000, -1999999993); }, R"(
.......P
......P.
.....P..
....P...
...P....
..P.....
.P......
P.......
)"},
      {"steep line across the whole range", [](Canvas& c) { c.MoveTo(0, kMin); c.LineTo(1, kMax); }, R"(
.P......
.P......
.P......
.P......
.P......
.P......
.P......
.P......
)"},
      {"wide pen from far to far", [](Canvas& c) { c.pen.width = 3; c.MoveTo(kMin, 4); c.LineTo(kMax, 4); }, R"(
........
........
........
PPPPPPPP
PPPPPPPP
PPPPPPPP
........
........
)"},
      {"wide pen whose centres lie just off the left edge", [](Canvas& c) { c.pen.width = 3; c.MoveTo(-1, kMin); c.LineTo(-1, kMax); }, R"(
P.......
P.......
P.......
P.......
P.......
P.......
P.......
P.......
)"},
      {"polygon over the whole plane", [](Canvas& c) {
         // The corners lie at the ends of the range, so each edge is about 2^32 pixels long and
         // only its crossing with the bitmap's rows may be visited.
         const TPoint p[] = {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}};
         c.Polygon(p);
       }, R"(
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
BBBBBBBB
)"},
      {"polygon edge along the diagonal", [](Canvas& c) {
         // The hypotenuse runs from (kMin, kMin) to (kMax, kMax), so it is exactly y = x and
         // passes through pixel (k, k) on every row; the pen covers those pixels and the fill lies
         // to their right.
         const TPoint p[] = {{kMin, kMin}, {kMax, kMin}, {kMax, kMax}};
         c.Polygon(p);
       }, R"(
PBBBBBBB
.PBBBBBB
..PBBBBB
...PBBBB
....PBBB
.....PBB
......PB
.......P
)"},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new paper bitmap with the same pen and brush, so no case can see
    // another's pixels.
    Bitmap bitmap(8, 8, kPaper);
    Canvas canvas(bitmap);
    canvas.pen.color = kPen;
    canvas.brush.setColor(kBrush);
    c.draw(canvas);
    EXPECT_EQ(pixel_picture::picture(bitmap, {{'P', kPen}, {'B', kBrush}}), c.picture);
  }
}

// CopyRect against a plain per-pixel reading of its rule: destination pixel
// (x, y) takes source pixel (sourceRect.Left + x - dest.Left, ...) when that
// offset lies inside both rectangles and the source pixel inside its bitmap.
Bitmap copiedByRule(const Bitmap& dest, const Bitmap& source, TRect d, TRect s) {
  // The result starts as a copy of the destination, so pixels outside the copied area keep their
  // old values.
  Bitmap out = dest;
  // The width and height are the smaller of the two rectangles' sizes. They become negative for
  // reversed rectangles, so then no offset passes the test below.
  const int64_t width = std::min(int64_t{d.Right} - d.Left, int64_t{s.Right} - s.Left);
  const int64_t height = std::min(int64_t{d.Bottom} - d.Top, int64_t{s.Bottom} - s.Top);
  for (int32_t y = 0; y < dest.height(); ++y)
    for (int32_t x = 0; x < dest.width(); ++x) {
      // The offsets are int64_t because x - d.Left overflows int32_t when d.Left is near kMin.
      const int64_t ox = x - int64_t{d.Left}, oy = y - int64_t{d.Top};
      const int64_t sx = s.Left + ox, sy = s.Top + oy;
      if (ox < 0 || oy < 0 || ox >= width || oy >= height) continue;
      // A source pixel outside the source bitmap leaves the destination pixel unchanged.
      if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
      out.setPixel(x, y, source.pixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy)));
    }
  return out;
}

TEST(CanvasClipTest, CopyRectCopiesOnlyWhatBothBitmapsHold) {
  struct Case {
    const char* what;
    TRect dest, source;
  };
  const Case cases[] = {
      {"whole source inside", {1, 1, 5, 5}, {0, 0, 4, 4}},
      {"destination over the left and bottom edges", {-1, 3, 3, 7}, {0, 0, 4, 4}},
      {"source rectangle past the source's edges", {0, 0, 4, 4}, {2, 2, 6, 6}},
      {"destination far off", {kMin, kMin, kMin + 4, kMin + 4}, {0, 0, 4, 4}},
      {"source far off", {0, 0, 4, 4}, {kMax - 4, kMax - 4, kMax, kMax}},
      {"both spanning the whole plane", {kMin, kMin, kMax, kMax}, {kMin, kMin, kMax, kMax}},
      {"reversed rectangles copy nothing", {5, 5, 1, 1}, {4, 4, 0, 0}},
  };
  // Each source pixel holds a distinct value, 100 + 4y + x, so a pixel copied from the wrong place
  // cannot match by chance.
  Bitmap source(4, 4);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) source.setPixel(x, y, static_cast<uint32_t>(100 + 4 * y + x));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap dest(6, 6, kPaper);
    // The expectation is computed before CopyRect changes dest.
    const Bitmap expected = copiedByRule(dest, source, c.dest, c.source);
    Canvas to(dest), from(source);
    to.CopyRect(c.dest, from, c.source);
    EXPECT_EQ(dest.pixels(), expected.pixels());
  }
}

TEST(CanvasClipTest, CopyRectWithinOneBitmapReadsBeforeItWrites) {
  // Each pair is destination then source: a shift down one row, a shift up one row, and a shift
  // right one column, all overlapping their sources.
  const TRect moves[][2] = {{{0, 1, 4, 5}, {0, 0, 4, 4}}, {{0, 0, 4, 4}, {0, 1, 4, 5}}, {{1, 0, 5, 4}, {0, 0, 4, 4}}};
  for (const auto& m : moves) {
    Bitmap bitmap(5, 5);
    for (int32_t i = 0; i < 25; ++i) bitmap.pixels()[static_cast<std::size_t>(i)] = static_cast<uint32_t>(i);
    // copiedByRule writes to its own copy and reads the untouched bitmap. A CopyRect that
    // overwrote source pixels before reading them would therefore differ from it.
    const Bitmap expected = copiedByRule(bitmap, bitmap, m[0], m[1]);
    Canvas canvas(bitmap);
    // The same canvas is both the destination and the source.
    canvas.CopyRect(m[0], canvas, m[1]);
    EXPECT_EQ(bitmap.pixels(), expected.pixels()) << m[0].Left << "," << m[0].Top;
  }
}

}  // namespace
