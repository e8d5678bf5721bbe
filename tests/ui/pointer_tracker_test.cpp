/*
 * Tests caption hit testing and PointerTracker's rules for clicks and hints. The fixture builds
 * five StaticText captions owned by the captions list; entries added later lie over earlier ones.
 * The tracker reads that list and is driven by calls to press, release, move, update and leave,
 * given pointer positions and times in milliseconds, with tooltip() and hintDue() read back.
 */
#include "platform/sdl/pointer_tracker.h"

#include <gtest/gtest.h>

namespace {

using platform::PointerTracker;
using platform::StaticText;

// Three captions as the window lays them out, plus one hidden and one
// disabled over the others.
class PointerTrackerTest : public testing::Test {
 protected:
  PointerTrackerTest() {
    // Bounds are {left, top, right, bottom}, with right and bottom outside the caption, as the
    // edge checks below show.
    start = add("start", {248, 320, 385, 348}, "start playing");
    name = add("name", {264, 272, 369, 289}, "");
    banner = add("banner", {80, 128, 561, 193}, "");
    gameOver = add("gameOver", {176, 144, 464, 193}, "game over");
    gameOver->visible = false;
    gameOver->enabled = false;
    greyed = add("greyed", {248, 320, 300, 348}, "");
    greyed->enabled = false;
  }

  StaticText* add(const char* n, platform::TRect bounds, const char* hint) {
    auto c = std::make_unique<StaticText>();
    c->name = n;
    c->bounds = bounds;
    c->hint = hint;
    captions.push_back(std::move(c));
    return captions.back().get();
  }

  platform::Captions captions;
  StaticText *start, *name, *banner, *gameOver, *greyed;
  // Declared after captions, so the list exists when the tracker is built from it.
  PointerTracker tracker{captions};
};

TEST_F(PointerTrackerTest, FindsTheTopmostCaptionThatTakesTheMouse) {
  // Both greyed and start contain this point; greyed lies on top but is disabled.
  EXPECT_EQ(platform::captionAt(captions, 248, 320), start) << "the disabled caption on top is passed over";
  EXPECT_EQ(platform::captionAt(captions, 200, 150), banner) << "the hidden caption on top is passed over";
  EXPECT_EQ(platform::captionAt(captions, 384, 347), start);
  EXPECT_EQ(platform::captionAt(captions, 385, 330), nullptr) << "right edge is outside";
  EXPECT_EQ(platform::captionAt(captions, 300, 348), nullptr) << "bottom edge is outside";
  gameOver->visible = gameOver->enabled = true;
  EXPECT_EQ(platform::captionAt(captions, 200, 150), gameOver);
}

TEST_F(PointerTrackerTest, AClickNeedsTheButtonDownAndUpOnTheSameCaption) {
  tracker.press(260, 330);
  EXPECT_EQ(tracker.release(380, 340), start);
  tracker.press(260, 330);
  EXPECT_EQ(tracker.release(270, 280), nullptr) << "released on another caption";
  tracker.press(10, 10);
  EXPECT_EQ(tracker.release(260, 330), nullptr) << "pressed outside";
  // The previous release used up the press, so this release has nothing to pair with.
  EXPECT_EQ(tracker.release(260, 330), nullptr) << "a release without a press";
  tracker.press(260, 330);
  start->visible = false;
  EXPECT_EQ(tracker.release(260, 330), nullptr) << "hidden meanwhile";
}

TEST_F(PointerTrackerTest, TheSecondPressOfADoubleClickIsNoClick) {
  tracker.press(260, 330);
  EXPECT_EQ(tracker.release(260, 330), start);
  // The third argument marks this press as the second of a double click.
  tracker.press(260, 330, true);
  EXPECT_EQ(tracker.release(260, 330), nullptr);
}

TEST_F(PointerTrackerTest, AHintComesAfterTheRestAndGoesWhenThePointerLeaves) {
  EXPECT_FALSE(tracker.move(260, 330, 1000));
  // The checks below put the delay at 600 ms: 1599 is too early and 1600 is on time.
  EXPECT_EQ(tracker.hintDue(), 1000 + PointerTracker::kHintDelayMs);
  EXPECT_FALSE(tracker.update(1599));
  EXPECT_FALSE(tracker.tooltip());
  EXPECT_TRUE(tracker.update(1600));
  ASSERT_TRUE(tracker.tooltip());
  EXPECT_EQ(tracker.tooltip()->text, "start playing");
  EXPECT_EQ(tracker.tooltip()->pointer.X, 260);
  EXPECT_EQ(tracker.tooltip()->pointer.Y, 330);

  EXPECT_FALSE(tracker.move(300, 335, 1700)) << "moving within the caption keeps it";
  EXPECT_TRUE(tracker.tooltip());
  // move returns true when the shown hint changes. The name caption's hint is empty, so nothing is
  // scheduled and hintDue() becomes -1.
  EXPECT_TRUE(tracker.move(270, 280, 1800)) << "onto a caption without a hint";
  EXPECT_FALSE(tracker.tooltip());
  EXPECT_EQ(tracker.hintDue(), -1);
}

TEST_F(PointerTrackerTest, AHintGoesWithItsCaptionAndAfterAClick) {
  tracker.move(260, 330, 0);
  tracker.update(600);
  ASSERT_TRUE(tracker.tooltip());
  // A press removes the hint and returns true because the display changed.
  EXPECT_TRUE(tracker.press(260, 330));
  EXPECT_FALSE(tracker.tooltip());
  EXPECT_FALSE(tracker.update(5000)) << "no new hint until the pointer comes back";

  // Leaving and coming back re-arms the hint after the click.
  tracker.leave();
  tracker.move(260, 330, 6000);
  tracker.update(6600);
  ASSERT_TRUE(tracker.tooltip());
  start->visible = false;  // a click on it hides every caption
  // update notices that the caption under the hint is hidden and drops the hint.
  EXPECT_TRUE(tracker.update(6700));
  EXPECT_FALSE(tracker.tooltip());
}

}  // namespace
