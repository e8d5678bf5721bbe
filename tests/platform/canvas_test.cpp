// Footprints of the canvas figures on small bitmaps: which pixels each figure
// covers, in which colour, and how the pen and brush state shape it.
#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pixel_picture.h"

namespace {

using platform::Bitmap;
using platform::BrushStyle;
using platform::Canvas;
using platform::PenStyle;
using platform::rgb;
using platform::TColor;
using platform::TPoint;
using pixel_picture::kPaper;

constexpr TColor kPen = rgb(200, 0, 0);
constexpr TColor kBrush = rgb(0, 0, 200);

// resize gives the fixture a new paper bitmap of the requested size. It resets the pen to solid,
// one pixel wide and kPen, and sets the brush colour to kBrush; other canvas settings, such as the
// text renderer, are left as they are.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() { resize(8, 8); }

  void resize(int32_t width, int32_t height) {
    bitmap = Bitmap(width, height, kPaper);
    canvas.pen = {PenStyle::Solid, kPen, 1};
    canvas.brush.setColor(kBrush);
  }
  std::string shown() const { return pixel_picture::picture(bitmap, {{'P', kPen}, {'B', kBrush}}); }

  Bitmap bitmap;
  // canvas is declared after bitmap, so bitmap already exists when canvas is built from it.
  Canvas canvas{bitmap};
};

struct FigureCase {
  const char* what;
  int32_t x1, y1, x2, y2;
  PenStyle pen;
  BrushStyle brush;
  const char* picture;
};

// The corners (1, 1) and (5, 4) give columns 1 to 4 and rows 1 to 3, with the pen on the edge
// pixels and the brush inside. A box one pixel wide has no inside, and a box of zero width has no
// pixels.
TEST_F(CanvasTest, RectangleCoversLeftToRightMinusOne) {
  const FigureCase cases[] = {
      {"outline in the pen, inside in the brush", 1, 1, 5, 4, PenStyle::Solid, BrushStyle::Solid, R"(
......
.PPPP.
.PBBP.
.PPPP.
......
)"},
      {"corners in any order", 5, 4, 1, 1, PenStyle::Solid, BrushStyle::Solid, R"(
......
.PPPP.
.PBBP.
.PPPP.
......
)"},
      {"a clear brush leaves the inside", 1, 1, 5, 4, PenStyle::Solid, BrushStyle::Clear, R"(
......
.PPPP.
.P..P.
.PPPP.
......
)"},
      {"without a pen the brush covers the whole box", 1, 1, 5, 4, PenStyle::Clear, BrushStyle::Solid, R"(
......
.BBBB.
.BBBB.
.BBBB.
......
)"},
      {"one pixel wide is all outline", 2, 0, 3, 4, PenStyle::Solid, BrushStyle::Solid, R"(
..P...
..P...
..P...
..P...
......
)"},
      {"an empty box draws nothing", 2, 0, 2, 4, PenStyle::Solid, BrushStyle::Solid, R"(
......
......
......
......
......
)"},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case resizes first, so it starts from paper with the pen and brush reset before its own
    // styles are applied.
    resize(6, 5);
    canvas.pen.style = c.pen;
    canvas.brush.style = c.brush;
    canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(shown(), c.picture);
  }
}

TEST_F(CanvasTest, EllipseIsARoundDiscInsideItsBox) {
  const FigureCase cases[] = {
      {"4 x 4, as a bullet", 1, 1, 5, 5, PenStyle::Solid, BrushStyle::Solid, R"(
.......
..PP...
.PBBP..
.PBBP..
..PP...
.......
.......
)"},
      {"7 x 7, as a mine", 1, 1, 8, 8, PenStyle::Solid, BrushStyle::Solid, R"(
.........
...PPP...
..PBBBP..
.PBBBBBP.
.PBBBBBP.
.PBBBBBP.
..PBBBP..
...PPP...
.........
)"},
      {"6 x 6, as smoke, corners reversed", 7, 7, 1, 1, PenStyle::Solid, BrushStyle::Solid, R"(
........
..PPPP..
.PBBBBP.
.PBBBBP.
.PBBBBP.
.PBBBBP.
..PPPP..
........
)"},
      {"a clear brush leaves the inside", 1, 1, 8, 8, PenStyle::Solid, BrushStyle::Clear, R"(
.........
...PPP...
..P...P..
.P.....P.
.P.....P.
.P.....P.
..P...P..
...PPP...
.........
)"},
      {"without a pen the brush covers the rim", 1, 1, 5, 5, PenStyle::Clear, BrushStyle::Solid, R"(
.......
..BB...
.BBBB..
.BBBB..
..BB...
.......
.......
)"},
      {"one pixel wide is a column of outline", 2, 1, 3, 4, PenStyle::Solid, BrushStyle::Solid, R"(
.....
..P..
..P..
..P..
.....
)"},
      {"an empty box draws nothing", 2, 1, 2, 4, PenStyle::Solid, BrushStyle::Solid, R"(
.....
.....
.....
.....
.....
)"},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The picture's first row runs from index 1 to the next newline, so that newline's index minus
    // 1 is the row length. For "\n.......\n" the newline is at index 8, which gives a side of 7.
    // Every picture here is square.
    const auto side = static_cast<int32_t>(std::string(c.picture).find('\n', 1) - 1);
    resize(side, side);
    canvas.pen.style = c.pen;
    canvas.brush.style = c.brush;
    canvas.Ellipse(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(shown(), c.picture);
  }
}

// The first line covers (1,1), (2,1), (3,2) and (4,2) but not its end (5,3). The second line
// starts at (5,3) and so covers it, then leaves out its own end (5,0), which stays paper.
TEST_F(CanvasTest, LineToLeavesOutItsEndPointAndMovesThePen) {
  resize(7, 5);
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 3);
  EXPECT_EQ(canvas.penPos().X, 5);
  EXPECT_EQ(canvas.penPos().Y, 3);
  canvas.LineTo(5, 0);  // goes on from where the last line ended
  EXPECT_EQ(shown(), R"(
.......
.PP..P.
...PPP.
.....P.
.......
)");
}

// With a clear pen the pen position still moves to (6, 6), but the bitmap must equal an untouched
// paper bitmap.
TEST_F(CanvasTest, ClearPenMovesWithoutDrawing) {
  canvas.pen.style = PenStyle::Clear;
  canvas.MoveTo(0, 0);
  canvas.LineTo(6, 6);
  EXPECT_EQ(canvas.penPos().X, 6);
  EXPECT_EQ(shown(), pixel_picture::picture(Bitmap(8, 8, kPaper), {}));
}

// The centres x = 2..5 (the end at 6 is left out) each stamp offsets -1..1, which covers columns 1
// to 6 and rows 2 to 4.
TEST_F(CanvasTest, WidePenStampsASquareAtEveryStep) {
  resize(9, 7);
  canvas.pen.width = 3;
  canvas.MoveTo(2, 3);
  canvas.LineTo(6, 3);
  EXPECT_EQ(shown(), R"(
.........
.........
.PPPPPP..
.PPPPPP..
.PPPPPP..
.........
.........
)");
}

// A line covers the same pixels whichever end it starts from, so the edges
// that two faces share look the same from both.
TEST_F(CanvasTest, LinesCoverTheSamePixelsInBothDirections) {
  // The pairs cover shallow and steep slopes and both directions along each axis.
  const TPoint ends[][2] = {{{0, 0}, {4, 2}}, {{0, 0}, {2, 5}}, {{7, 1}, {1, 4}}, {{6, 7}, {1, 0}}, {{0, 3}, {7, 4}}};
  for (const auto& e : ends) {
    SCOPED_TRACE(testing::Message() << e[0].X << "," << e[0].Y << " - " << e[1].X << "," << e[1].Y);
    resize(8, 8);
    canvas.MoveTo(e[0].X, e[0].Y);
    canvas.LineTo(e[1].X, e[1].Y);
    // LineTo leaves out its end pixel, so that pixel is set by hand; both directions are then
    // compared over the full run of pixels.
    bitmap.setPixel(e[1].X, e[1].Y, platform::toPixel(kPen));
    const std::string forward = shown();
    resize(8, 8);
    canvas.MoveTo(e[1].X, e[1].Y);
    canvas.LineTo(e[0].X, e[0].Y);
    bitmap.setPixel(e[0].X, e[0].Y, platform::toPixel(kPen));
    EXPECT_EQ(shown(), forward);
  }
}

TEST_F(CanvasTest, PolygonFillsInsideItsClosedOutline) {
  resize(7, 7);
  const TPoint triangle[] = {{1, 1}, {5, 1}, {1, 5}};
  canvas.Polygon(triangle);
  EXPECT_EQ(shown(), R"(
.......
.PPPPP.
.PBBP..
.PBP...
.PP....
.P.....
.......
)");
}

TEST_F(CanvasTest, SelfCrossingBowTieFillsAsTwoTriangles) {
  resize(9, 9);
  // With the pen clear only the even-odd fill shows. On row 0 four edges start and cross at x = 0,
  // 0, 8 and 8, so every pixel sees an even count and the row stays paper.
  canvas.pen.style = PenStyle::Clear;
  const TPoint bowTie[] = {{0, 0}, {8, 8}, {8, 0}, {0, 8}};
  canvas.Polygon(bowTie);
  EXPECT_EQ(shown(), R"(
.........
B......B.
BB....BB.
BBB..BBB.
BBBBBBBB.
BBB..BBB.
BB....BB.
B......B.
.........
)");
}

// The star's outline runs twice around its centre: even-odd leaves it empty.
TEST_F(CanvasTest, PentagramLeavesItsCentreUnfilled) {
  resize(21, 21);
  canvas.pen.style = PenStyle::Clear;
  const double pi = std::acos(-1.0);
  std::vector<TPoint> star;
  for (int k = 0; k < 5; ++k) {
    // The vertices lie on a circle of radius 10 around (10, 10), 144 degrees apart, so the outline
    // winds twice around the centre.
    const double a = (-90 + 144 * k) * pi / 180;
    star.push_back({static_cast<int32_t>(std::lround(10 + 10 * std::cos(a))), static_cast<int32_t>(std::lround(10 + 10 * std::sin(a)))});
  }
  canvas.Polygon(star);
  const uint32_t brush = platform::toPixel(kBrush);
  for (int32_t dy = -2; dy <= 2; ++dy)
    for (int32_t dx = -2; dx <= 2; ++dx) EXPECT_EQ(bitmap.pixel(10 + dx, 10 + dy), kPaper) << dx << "," << dy;
  // The points at radius 6 lie in the directions of the five vertices, inside the arms, where each
  // is crossed once and must be brush.
  for (int k = 0; k < 5; ++k) {
    const double a = (-90 + 72 * k) * pi / 180;
    const auto x = static_cast<int32_t>(std::lround(10 + 6 * std::cos(a)));
    const auto y = static_cast<int32_t>(std::lround(10 + 6 * std::sin(a)));
    EXPECT_EQ(bitmap.pixel(x, y), brush) << "tip " << k;
  }
}

// A point exactly on a slanted edge is decided by the rule (inside on a
// left edge), not by how a division happens to round: the diagonal x = y
// starts every row at its own pixel, far from the edge's ends as near them.
TEST_F(CanvasTest, PointsOnASlantedLeftEdgeAreInsideOnEveryRow) {
  resize(11, 11);
  canvas.pen.style = PenStyle::Clear;
  // Two vertices lie outside the bitmap. The edge from (-13,-13) to (12,12) is exactly y = x, so
  // on every row (k, k) lies on it and (k-1, k) lies just outside it to the left.
  const TPoint triangle[] = {{0, -13}, {-13, -13}, {12, 12}};
  canvas.Polygon(triangle);
  const uint32_t brush = platform::toPixel(kBrush);
  for (int32_t k = 0; k < 11; ++k) {
    EXPECT_EQ(bitmap.pixel(k, k), brush) << "row " << k;
    if (k > 0) {
      EXPECT_EQ(bitmap.pixel(k - 1, k), kPaper) << "row " << k;
    }
  }
}

TEST_F(CanvasTest, DegeneratePolygonsStillDrawTheirOutline) {
  struct Case {
    const char* what;
    std::vector<TPoint> points;
    const char* picture;
  };
  const Case cases[] = {
      {"all points equal", {{2, 1}, {2, 1}, {2, 1}}, R"(
.......
..P....
.......
)"},
      {"collinear points", {{1, 1}, {5, 1}, {3, 1}}, R"(
.......
.PPPPP.
.......
)"},
      {"two points", {{0, 0}, {6, 2}}, R"(
PP.....
..PPP..
.....PP
)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resize(7, 3);
    // Fewer than three distinct points enclose nothing, yet the closed outline is still drawn with
    // its end points. Two points give the line there and back.
    canvas.Polygon(c.points);
    EXPECT_EQ(shown(), c.picture);
  }
}

// Records the text it is given and marks only the pixel at (x, y). It reports an extent of one
// column per character and two rows, so "abc" measures 3 x 2.
class FakeText : public platform::TextRenderer {
 public:
  void drawText(Bitmap& target, int32_t x, int32_t y, std::string_view text, TColor color) override {
    drawn = std::string(text);
    target.setPixel(x, y, platform::toPixel(color));
  }
  TPoint textExtent(std::string_view text) override { return {static_cast<int32_t>(text.size()), 2}; }
  std::string drawn;
};

TEST_F(CanvasTest, TextOutFillsItsBoxOnlyWithASolidBrush) {
  FakeText text;
  canvas.setTextRenderer(&text);
  canvas.fontColor = kPen;
  resize(6, 4);
  canvas.TextOut(1, 1, "abc");
  EXPECT_EQ(text.drawn, "abc");
  // The pen position moves right by the text's width: 1 + 3 = 4.
  EXPECT_EQ(canvas.penPos().X, 4);
  // The solid brush fills the 3 x 2 box at (1, 1), then the fake marks (1, 1) in the font colour,
  // kPen, which shows as 'P'.
  EXPECT_EQ(shown(), R"(
......
.PBB..
.BBB..
......
)");
  resize(6, 4);
  // With a clear brush the box is not filled, and only the fake's single pixel shows.
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(1, 1, "abc");
  EXPECT_EQ(shown(), R"(
......
.P....
......
......
)");
}

}  // namespace
