/*
 * Tests the queue of waiting error messages and the layout of a message box in a window of a given
 * size. Layouts are measured at a fixed six pixels a byte with a line height of 13, so every
 * expected width follows from the text's length.
 */
#include "platform/sdl/error_boxes.h"

#include <gtest/gtest.h>

namespace {

using platform::ErrorBoxLayout;
using platform::TRect;

int32_t sixPerByte(std::string_view s) { return 6 * static_cast<int32_t>(s.size()); }

// True when `inner` lies wholly within `outer`; touching edges count as inside.
bool inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

TEST(ErrorBoxesTest, BoxesWaitTheirTurnUpToABound) {
  platform::ErrorBoxes boxes;
  EXPECT_FALSE(boxes.open());
  boxes.push("first");
  boxes.push("second");
  EXPECT_EQ(boxes.current(), "first");
  boxes.dismiss();
  EXPECT_EQ(boxes.current(), "second");
  boxes.dismiss();
  EXPECT_FALSE(boxes.open());
  boxes.dismiss();  // nothing open: nothing happens

  // Pushing past the bound keeps the count at kMaxWaiting, even with ten more pushes than that.
  for (std::size_t i = 0; i < platform::ErrorBoxes::kMaxWaiting + 10; ++i) boxes.push("again");
  EXPECT_EQ(boxes.count(), platform::ErrorBoxes::kMaxWaiting);
}

TEST(ErrorBoxesTest, AShortMessageIsCentredWithIconTextAndButtonInside) {
  const ErrorBoxLayout l = platform::layoutErrorBox("cannot open file", sixPerByte, 13, 640, 480);
  EXPECT_EQ(l.lines, (std::vector<std::string>{"cannot open file"}));
  // Centred means the box's left and right edges sum to the window's width, allowing one pixel for
  // an odd leftover; the same holds for the height.
  EXPECT_NEAR(l.box.Left + l.box.Right, 640, 1);
  EXPECT_NEAR(l.box.Top + l.box.Bottom, 480, 1);
  EXPECT_TRUE(inside(l.titleBar, l.box));
  EXPECT_TRUE(inside(l.icon, l.box));
  EXPECT_TRUE(inside(l.okButton, l.box));
  EXPECT_EQ(l.okButton.Right - l.okButton.Left, 75);
  EXPECT_NEAR(l.okButton.Left + l.okButton.Right, l.box.Left + l.box.Right, 1);
  EXPECT_GE(l.text.X, l.icon.Right);
  EXPECT_LE(l.text.X + sixPerByte(l.lines[0]), l.box.Right);
  EXPECT_GE(l.okButton.Top, l.icon.Bottom);
}

TEST(ErrorBoxesTest, ALongMessageWrapsInsideTheBox) {
  const std::string path = "cannot open \"/home/player/games/" + std::string(120, 'x') + "/sky.bmp\"\n";
  const ErrorBoxLayout l = platform::layoutErrorBox(path, sixPerByte, 13, 640, 480);
  ASSERT_GT(l.lines.size(), 1u);
  for (const auto& line : l.lines) EXPECT_LE(l.text.X + sixPerByte(line), l.box.Right) << line;
  EXPECT_FALSE(l.lines.back().empty()) << "the trailing line break makes no empty line";
  // The button must start below the last text line, that is, at the text's top plus 13 pixels for
  // each line.
  EXPECT_GE(l.okButton.Top, l.text.Y + 13 * static_cast<int32_t>(l.lines.size()));
  EXPECT_TRUE(inside(l.box, {0, 0, 640, 480}));
}

// Two hundred lines of 13 pixels need 2600 pixels, far more than 480. The layout therefore keeps
// fewer lines and ends the last one with three dots.
TEST(ErrorBoxesTest, AMessageTallerThanTheWindowIsCutToFit) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\n";
  const ErrorBoxLayout l = platform::layoutErrorBox(text, sixPerByte, 13, 640, 480);
  EXPECT_TRUE(inside(l.box, {0, 0, 640, 480}));
  EXPECT_LT(l.lines.size(), 200u);
  EXPECT_EQ(l.lines.back().substr(l.lines.back().size() - 3), "...");
}

}  // namespace
