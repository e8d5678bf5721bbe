/*
 * Draws one plane with drawoneplane at (320, 240) and probes chosen pixels. Faces are filled in
 * the plane's colour with one-pixel black edges, and faces seen edge-on show as black lines.
 * Nothing is drawn past the wing tips, nose or fin. The tests also check the pen and brush the
 * call leaves on the shared canvas.
 */
#include <gtest/gtest.h>

#include "render/plane_drawing.h"
#include "render/plane_model.h"
#include "render_fixture.h"

namespace render {
namespace {

using render_test::kSkyPixel;

constexpr platform::TColor kColour = platform::rgb(10, 200, 30);
constexpr uint32_t kFill = 0x0AC81E;
constexpr uint32_t kEdge = 0x000000;

class PlanePixelsTest : public render_test::CanvasTest {
 protected:
  PlaneModel model = buildPlaneModel();
};

TEST_F(PlanePixelsTest, PlaneAtRestIsFilledInItsColourAndEdgedInBlack) {
  // The last three arguments are 0, the resting attitude.
  drawoneplane(canvas, model, kColour, 320, 240, 0, 0, 0);
  struct Probe { const char* where; int32_t x, y; uint32_t want; };
  constexpr Probe kProbes[] = {
      {"inside the upper wing", 323, 250, kFill},
      {"inside the tailplane", 305, 244, kFill},
      {"upper wing's front edge", 326, 250, kEdge},
      {"nose face seen edge-on", 330, 240, kEdge},
      {"fin face seen edge-on", 305, 240, kEdge},
      {"beyond the lower wing tip", 323, 262, kSkyPixel},
      {"beyond the upper wing tip", 323, 218, kSkyPixel},
      {"ahead of the nose", 333, 240, kSkyPixel},
      {"behind the fin", 297, 240, kSkyPixel},
  };
  for (const Probe& p : kProbes) EXPECT_EQ(at(p.x, p.y), p.want) << p.where;
}

TEST_F(PlanePixelsTest, SetsAndLeavesASolidBlackPenAndASolidBrush) {
  // Clear style, an odd colour and width 3 beforehand show that the call sets every pen field
  // itself.
  canvas.pen = {platform::PenStyle::Clear, platform::rgb(1, 2, 3), 3};
  canvas.brush.style = platform::BrushStyle::Clear;
  drawoneplane(canvas, model, kColour, 320, 240, 0, 0, 0);
  EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid);
  EXPECT_EQ(canvas.pen.color, 0);
  EXPECT_EQ(canvas.pen.width, 1);
  EXPECT_EQ(canvas.brush.style, platform::BrushStyle::Solid);
  EXPECT_EQ(canvas.brush.color, kColour);
  // A thin pen: the edge is one pixel wide.
  EXPECT_EQ(at(325, 250), kFill);
  EXPECT_EQ(at(327, 250), kSkyPixel);
}

TEST_F(PlanePixelsTest, TurnedPlanePointsItsNoseDownTheScreen) {
  // A first angle of 90 turns the plane, and the nose face moves from x = 330 to y = 250.
  drawoneplane(canvas, model, kColour, 320, 240, 90, 0, 0);
  EXPECT_EQ(at(320, 250), kEdge);      // the nose face, now a horizontal line at y = 250
  EXPECT_EQ(at(320, 253), kSkyPixel);  // nothing ahead of it
  EXPECT_EQ(at(330, 243), kFill);      // the upper wing, now across the screen
}

}  // namespace
}  // namespace render
