/*
 * Draws slot 1's panel with drawplaneinfo onto the sky-filled back buffer, then reads pixels and
 * the recorded text calls. The frame is black and the bar takes the plane's colour. Each rectangle
 * leaves its right column and bottom row unfilled: a bar ending at 32 fills columns 6 to 31.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "render/player_panel.h"
#include "render_fixture.h"

namespace render {
namespace {

using render_test::kSkyPixel;

constexpr platform::TColor kColour = platform::rgb(10, 200, 30);
// kColour as a pixel: rgb(10, 200, 30) is 0x0AC81E.
constexpr uint32_t kBar = 0x0AC81E;
constexpr uint32_t kFrame = 0x000000;

class PanelPixelsTest : public render_test::CanvasTest {
 protected:
  // The kills value -3 is written as the text "-3"; the name is "Ace".
  void drawSlot1(int32_t health) { drawplaneinfo(canvas, kColour, 1, health, "Ace", -3, 640, 480); }
};

TEST_F(PanelPixelsTest, BarAndFrameFollowHealth) {
  struct Case { const char* where; int32_t health, x, y; uint32_t want; };
  constexpr Case kCases[] = {
      {"frame's top-left corner", 50, 5, 431, kFrame},
      {"frame's bottom-right pixel", 50, 64, 442, kFrame},
      {"right of the frame", 50, 65, 437, kSkyPixel},
      {"bar start", 50, 6, 437, kBar},
      {"bar's last column", 50, 31, 437, kBar},
      {"bar end left open", 50, 32, 437, kSkyPixel},
      {"full bar's last column", 99, 63, 437, kBar},
      {"frame right of a full bar", 99, 64, 437, kFrame},
      {"zero-length bar at health 9", 9, 6, 437, kSkyPixel},
      {"zero-length bar at health 10", 10, 6, 437, kSkyPixel},
      {"stub at health 1", 1, 3, 437, kBar},
      {"stub over the frame's left edge", 1, 5, 437, kBar},
      {"right of the stub", 1, 6, 437, kSkyPixel},
      {"no bar at health 0", 0, 6, 437, kSkyPixel},
      {"frame at health 0", 0, 5, 437, kFrame},
  };
  for (const Case& c : kCases) {
    // Refilled for each case, since each draw lands on top of the one before.
    bitmap.pixels().assign(bitmap.pixels().size(), kSkyPixel);
    drawSlot1(c.health);
    EXPECT_EQ(at(c.x, c.y), c.want) << c.where;
  }
}

// Both texts sit at 64 - 56 = 8; the name is above the frame, and the kills on it at row 441.
TEST_F(PanelPixelsTest, NameAboveAndKillsOverTheFrameInArial) {
  drawSlot1(50);
  ASSERT_EQ(text.calls.size(), 2u);
  EXPECT_EQ(text.calls[0].text, "Ace");
  EXPECT_EQ(text.calls[0].x, 8);
  EXPECT_EQ(text.calls[0].y, 419);
  EXPECT_EQ(text.calls[1].text, "-3");
  EXPECT_EQ(text.calls[1].x, 8);
  EXPECT_EQ(text.calls[1].y, 441);
  for (const render_test::TextCall& call : text.calls) {
    EXPECT_EQ(call.font, "arial");
    EXPECT_EQ(call.brush, platform::BrushStyle::Clear);
  }
  // The pen is left in the plane's colour after the texts.
  EXPECT_EQ(canvas.pen.color, kColour);
}

TEST_F(PanelPixelsTest, NoBarLeavesTheFrameUnfilled) {
  // A white brush left by earlier drawing; with no bar, it must not fill the frame's inside.
  canvas.brush.setColor(platform::rgb(255, 255, 255));  // what a figure before may have left
  drawSlot1(0);
  EXPECT_EQ(at(30, 437), kSkyPixel);
  EXPECT_EQ(canvas.brush.style, platform::BrushStyle::Clear);
}

}  // namespace
}  // namespace render
