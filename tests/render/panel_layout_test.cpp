/*
 * Tests panelLayout, which turns a roster slot number, a health and the canvas size into a frame
 * rectangle, a health bar inside it and the places for the name and the kill count. Slots step 64
 * pixels along the bottom, and the bar's end follows health.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "render/panel_layout.h"

namespace render {
namespace {

// Every expected row, such as the frame top at 431, holds for this 640 by 480 canvas.
constexpr int32_t kW = 640, kH = 480;

TEST(PanelLayoutTest, SlotsStepBy64PixelsAlongTheBottom) {
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const PanelLayout p = panelLayout(i, 99, kW, kH);
    // Slot 1 gives 6, the bar's first column; the frame sits one pixel outside the bar on each
    // side.
    const int32_t left = 64 * i - 58;
    EXPECT_EQ(p.frame.Left, left - 1);
    EXPECT_EQ(p.frame.Top, 431);
    EXPECT_EQ(p.frame.Right, 64 * i + 1);
    EXPECT_EQ(p.frame.Bottom, 443);
    EXPECT_EQ(p.bar.Left, left);
    EXPECT_EQ(p.bar.Top, 432);
    EXPECT_EQ(p.bar.Right, 64 * i);  // full health
    EXPECT_EQ(p.bar.Bottom, 442);
    EXPECT_EQ(p.namePos.X, 64 * i - 56);
    EXPECT_EQ(p.namePos.Y, 419);
    EXPECT_EQ(p.killsPos.X, 64 * i - 56);
    EXPECT_EQ(p.killsPos.Y, 441);
  }
}

TEST(PanelLayoutTest, FirstSlotFrameAndFullBar) {
  const PanelLayout p = panelLayout(1, 99, kW, kH);
  EXPECT_EQ((std::array{p.frame.Left, p.frame.Top, p.frame.Right, p.frame.Bottom}), (std::array{5, 431, 65, 443}));
  EXPECT_EQ((std::array{p.bar.Left, p.bar.Top, p.bar.Right, p.bar.Bottom}), (std::array{6, 432, 64, 442}));
}

TEST(PanelLayoutTest, BarEndFollowsHealth) {
  struct Case { int32_t health, end; };
  // For slot 1 each end matches 64 * health / 99 rounded: 50 gives 32.3, so 32, and 9 gives 5.8,
  // so 6, which meets the start.
  constexpr Case kCases[] = {
      {99, 64}, {50, 32},
      {10, 6}, {9, 6},    // zero length: the end meets the start at 6
      {8, 5}, {1, 1},     // a stub left of the start
      {150, 97},          // past the frame's right edge
  };
  for (const Case& c : kCases) {
    const PanelLayout p = panelLayout(1, c.health, kW, kH);
    // A bar exists for every positive health, even when its end lies at or left of its start.
    ASSERT_TRUE(p.hasBar) << "health " << c.health;
    EXPECT_EQ(p.bar.Right, c.end) << "health " << c.health;
  }
}

TEST(PanelLayoutTest, NoBarAtHealthZeroOrBelow) {
  constexpr int32_t kHealths[] = {0, -1, std::numeric_limits<int32_t>::min()};
  // Health 0 and below give no bar at all, while health 1 still gives a stub.
  for (int32_t health : kHealths) EXPECT_FALSE(panelLayout(1, health, kW, kH).hasBar) << health;
}

TEST(PanelLayoutTest, ExtremeHealthStaysDefined) {
  // INT32_MAX health on the last slot must still yield a bar, with no overflow.
  const PanelLayout p = panelLayout(10, std::numeric_limits<int32_t>::max(), kW, kH);
  EXPECT_TRUE(p.hasBar);
  EXPECT_EQ(p.frame.Right, 641);  // the tenth frame reaches past the visible width
}

}  // namespace
}  // namespace render
