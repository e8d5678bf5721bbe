/*
 * Tests the TrueType text renderer with its default font. The tests cover measuring text, drawing
 * it in a colour onto a white 200×60 bitmap, clipping at the bitmap's edges for any position
 * including 32-bit extremes, and drawing through a Canvas. One renderer is built for the suite,
 * and each test gets a fresh bitmap.
 */
#include <gtest/gtest.h>

#include "pixel_box.h"
#include "platform/sdl/ttf_text_renderer.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// Spans all 32-bit coordinates; boxOf clamps it to the bitmap, so it means the whole picture.
constexpr platform::TRect kAll{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

class TextRendererTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { text = new platform::TtfTextRenderer(); }
  static void TearDownTestSuite() {
    delete text;
    text = nullptr;
  }
  static platform::TtfTextRenderer* text;
  platform::Bitmap bitmap{200, 60, kWhite};
};

platform::TtfTextRenderer* TextRendererTest::text = nullptr;

TEST_F(TextRendererTest, TheDefaultFontHasTheWindowFontsCell) {
  const platform::TPoint cell = text->textExtent("painter");
  // The cell height must fall between 12 and 14 rows.
  EXPECT_GE(cell.Y, 12);  // 11 pixels per em, like an 8-point window font
  EXPECT_LE(cell.Y, 14);
  EXPECT_GT(cell.X, 25);
  EXPECT_LT(cell.X, 45);
  // Empty text has zero width, and added characters widen the extent.
  EXPECT_EQ(text->textExtent("").X, 0);
  EXPECT_GT(text->textExtent("painter 12").X, cell.X);
}

TEST_F(TextRendererTest, DrawsOnlyLetterPixelsInsideTheTextCellInItsColour) {
  const platform::TColor red = platform::rgb(255, 0, 0);
  text->drawText(bitmap, 10, 20, "kills 12", red);
  const platform::TPoint cell = text->textExtent("kills 12");
  const uitest::PixelBox changed = uitest::boxOfChange(bitmap, kAll, kWhite);
  ASSERT_GT(changed.count, 20);
  EXPECT_GE(changed.left, 10);
  EXPECT_GE(changed.top, 20);
  // Every changed pixel lies inside the text cell that starts at (10, 20).
  EXPECT_LT(changed.right, 10 + cell.X);
  EXPECT_LT(changed.bottom, 20 + cell.Y);
  EXPECT_GT(uitest::boxOfColour(bitmap, kAll, 0xFF0000).count, 5) << "solid stems in the exact colour";
  // Fewer than half of the cell's pixels change, so the background behind the letters is left
  // alone.
  EXPECT_LT(changed.count, cell.X * cell.Y / 2) << "the brush stays clear";
}

TEST_F(TextRendererTest, ClipsAtTheBitmapsEdgesForAnyPosition) {
  // The first draw hangs off the top-left and the second off the bottom-right. The two corner
  // boxes must hold every change, so nothing lands elsewhere.
  text->drawText(bitmap, -8, -5, "Wing", 0);
  text->drawText(bitmap, 190, 52, "Wing", 0);
  const uitest::PixelBox corner = uitest::boxOfChange(bitmap, {0, 0, 30, 30}, kWhite);
  const uitest::PixelBox far = uitest::boxOfChange(bitmap, {170, 40, 200, 60}, kWhite);
  EXPECT_GT(corner.count, 0);
  EXPECT_GT(far.count, 0);
  EXPECT_EQ(corner.count + far.count, uitest::boxOfChange(bitmap, kAll, kWhite).count);

  platform::Bitmap before = bitmap;
  // At these positions x plus the text width, or y plus the height, would overflow 32 bits;
  // nothing may be drawn.
  for (int32_t x : {INT32_MIN, INT32_MAX - 3, -1000000})
    for (int32_t y : {INT32_MIN, INT32_MAX - 3, 1000000}) text->drawText(bitmap, x, y, "far away", 0);
  EXPECT_EQ(bitmap.pixels(), before.pixels());
}

TEST_F(TextRendererTest, ACanvasDrawsItsTextOutThroughIt) {
  platform::Canvas canvas(bitmap);
  canvas.setTextRenderer(text);
  // With a clear brush only glyph pixels change; the default text colour is black.
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(5, 5, "pilot");
  EXPECT_GT(uitest::boxOfColour(bitmap, kAll, 0x000000).count, 5) << "the window-text colour, black";
}

}  // namespace
