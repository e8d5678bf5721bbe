/*
 * Tests ScreenComposer, which copies a form's frames onto a screen bitmap and lays the overlays
 * over them: captions, labels, the tooltip and error boxes. The fixture holds one 640×480 screen,
 * a form with a single green "Start Game!" caption and one label, and a composer that draws with a
 * font cache shared by the suite. frame() passes in a new frame, and refresh() lays the overlays
 * again over what is already there. Several tests show the composer keeps the pixels its overlays
 * cover: taking an overlay away restores the frame without a new frame.
 */
#include "platform/sdl/screen_composer.h"

#include <gtest/gtest.h>

#include "pixel_box.h"
#include "platform/sdl/overlay_paint.h"

namespace {

using platform::StaticText;
using platform::TRect;

// Colours in 0xRRGGBB form.
constexpr uint32_t kSky = 0x3366CC;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr TRect kAll{0, 0, 640, 480};

// A frame in which every pixel differs, so that any pixel put back from the
// wrong place shows.
platform::Bitmap gradientFrame() {
  platform::Bitmap frame(640, 480);
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x) frame.setPixel(x, y, static_cast<uint32_t>(y << 12 | x));
  return frame;
}

class ScreenComposerTest : public testing::Test {
 protected:
  // The cache is built once for the suite. The composer member dereferences it, so it must exist
  // before any fixture is constructed.
  static void SetUpTestSuite() { fonts = new platform::FontCache(); }
  static void TearDownTestSuite() {
    delete fonts;
    fonts = nullptr;
  }

  ScreenComposerTest() {
    StaticText start;
    start.caption = "Start Game!";
    start.bounds = {248, 320, 385, 348};
    start.color = platform::rgb(0, 128, 0);
    start.textColor = platform::rgb(255, 255, 255);
    start.fontPx = 21;
    start.hint = "start playing";
    form.addCaption(start);
    form.labels.push_back({"Label1", "painter", {40, 304}});
  }

  StaticText& start() { return *form.captions[0]; }
  // Built on each call, so it reflects the form, tooltip and errors as they stand at that moment.
  platform::Overlays overlays() const { return {form, tooltip, errors}; }
  // A new frame on the screen, with the overlays over it.
  const platform::Bitmap& frame(const platform::Bitmap& f = platform::Bitmap(640, 480, kSky)) {
    composer.showFrame(screen, f, overlays());
    return screen;
  }
  // The overlays laid afresh, with no new frame.
  const platform::Bitmap& refresh() {
    composer.refresh(screen, overlays());
    return screen;
  }

  static platform::FontCache* fonts;
  platform::Form form;
  platform::ErrorBoxes errors;
  std::optional<platform::Tooltip> tooltip;
  platform::Bitmap screen{640, 480};
  // Declared last, after the screen and the other members it works with.
  platform::ScreenComposer composer{640, 480, *fonts};
};

platform::FontCache* ScreenComposerTest::fonts = nullptr;

TEST_F(ScreenComposerTest, ACaptionIsABorderedBoxWithItsTextCentredInBold) {
  frame();
  // The black border lies on the outer ring of the caption's bounds. Just inside (249, 321) is the
  // face colour; (247, 319) and (385, 348) are outside and stay sky.
  for (auto [x, y] : {std::pair{248, 320}, {384, 347}, {300, 320}, {248, 333}}) EXPECT_EQ(screen.pixel(x, y), 0u);
  EXPECT_EQ(screen.pixel(249, 321), kGreen);
  EXPECT_EQ(screen.pixel(247, 319), kSky);
  EXPECT_EQ(screen.pixel(385, 348), kSky);

  const uitest::PixelBox text = uitest::boxOfColour(screen, {249, 321, 384, 347}, kWhite);
  ASSERT_GT(text.count, 100);
  // The left and right margins inside the 249..383 interior differ by at most 3 pixels.
  EXPECT_NEAR((text.left - 249) - (383 - text.right), 0, 3) << "centred across";
  EXPECT_GE(text.bottom - text.top + 1, 14) << "capitals of a 21-pixel font";
  EXPECT_NEAR((text.top - 321) - (346 - text.bottom), 0, 6) << "centred down";
}

TEST_F(ScreenComposerTest, HiddenCaptionsAreLeftOutAndDisabledOnesGreyed) {
  start().visible = false;
  EXPECT_EQ(uitest::boxOfChange(frame(), kAll, kSky).count, 0);

  start().visible = true;
  start().enabled = false;
  // A disabled caption is drawn greyed, using the button shadow colour.
  EXPECT_GT(uitest::boxOfColour(frame(), start().bounds, platform::overlay::kButtonShadow).count, 20);
}

TEST_F(ScreenComposerTest, AWideCaptionStaysInsideItsBox) {
  // The text is far wider than the 137-pixel box, yet the changed area must equal the caption's
  // bounds: 248..384 across and 320..347 down, inclusive.
  start().caption = "averyveryverylongcomputername ";
  const uitest::PixelBox changed = uitest::boxOfChange(frame(), kAll, kSky);
  EXPECT_EQ(changed.left, 248);
  EXPECT_EQ(changed.right, 384);
  EXPECT_EQ(changed.top, 320);
  EXPECT_EQ(changed.bottom, 347);
}

TEST_F(ScreenComposerTest, AFaceIsDrawnOnceAndAgainOnlyWhenItsLookChanges) {
  const platform::Bitmap first = frame();
  // Counts face renderings; repeated frames with an unchanged caption must reuse the one already
  // drawn.
  const int drawn = composer.captionFacesDrawn();
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(composer.captionFacesDrawn(), drawn) << "frames alone draw no face";
  EXPECT_EQ(screen.pixels(), first.pixels());

  start().color = platform::rgb(200, 10, 10);
  // rgb(200, 10, 10) appears as 0xC80A0A, and exactly one more face is drawn.
  EXPECT_EQ(frame().pixel(249, 321), 0xC80A0Au);
  EXPECT_EQ(composer.captionFacesDrawn(), drawn + 1);
  start().color = platform::rgb(0, 128, 0);
  EXPECT_EQ(frame().pixels(), first.pixels()) << "the old look again";
}

TEST_F(ScreenComposerTest, OverlaysTakenOffBetweenFramesGiveBackTheFrameBeneath) {
  const platform::Bitmap gradient = gradientFrame();
  // The distinct gradient makes any pixel restored from the wrong place fail the comparison.
  errors.push("cannot open \"/tmp/sky.bmp\"");
  tooltip = platform::Tooltip{"start playing", {300, 310}};  // the hint lies over the caption
  frame(gradient);
  refresh();
  ASSERT_NE(screen.pixels(), gradient.pixels());

  // A click: the hint goes, the box closes, the caption hides; no frame comes.
  tooltip.reset();
  errors.dismiss();
  start().visible = false;
  // With every overlay gone, refresh alone must give back the exact gradient, which needs the
  // pixels saved from beneath them.
  EXPECT_EQ(refresh().pixels(), gradient.pixels());
}

TEST_F(ScreenComposerTest, LabelsShowAfterARepaintUntilTheNextFrame) {
  const TRect labelArea{40, 304, 100, 320};
  // Labels are not drawn on a plain frame.
  EXPECT_EQ(uitest::boxOfChange(frame(), labelArea, kSky).count, 0);
  composer.showLabels();
  // After showLabels the labels stay through each refresh, and the next frame clears them.
  EXPECT_GT(uitest::boxOfColour(refresh(), labelArea, platform::overlay::kButtonShadow).count, 10);
  EXPECT_GT(uitest::boxOfColour(refresh(), labelArea, platform::overlay::kButtonShadow).count, 10) << "kept";
  EXPECT_EQ(uitest::boxOfChange(frame(), labelArea, kSky).count, 0);
}

TEST_F(ScreenComposerTest, TheTooltipOpensBelowThePointerInsideTheWindow) {
  tooltip = platform::Tooltip{"start playing", {300, 100}};
  const uitest::PixelBox tip = uitest::boxOfColour(frame(), kAll, platform::overlay::kInfoBack);
  ASSERT_GT(tip.count, 0);
  // The tip opens below and to the right of the pointer at (300, 100).
  EXPECT_GT(tip.top, 100);
  EXPECT_GE(tip.left, 300);

  // Near the bottom-right corner the tip is moved so it stays inside the window and above the
  // pointer.
  tooltip = platform::Tooltip{"start playing", {635, 475}};
  const platform::Bitmap& corner = refresh();
  // The earlier tip in the upper part must be gone after the refresh.
  EXPECT_EQ(uitest::boxOfColour(corner, {0, 0, 640, 200}, platform::overlay::kInfoBack).count, 0) << "the old one went";
  const uitest::PixelBox cornerTip = uitest::boxOfColour(corner, kAll, platform::overlay::kInfoBack);
  ASSERT_GT(cornerTip.count, 0);
  EXPECT_LT(cornerTip.right, 640);
  EXPECT_LT(cornerTip.bottom, 475);
}

TEST_F(ScreenComposerTest, TheOpenErrorBoxLiesOverEverythingElse) {
  errors.push("cannot open \"/tmp/sky.bmp\"");
  frame();
  // Gives the rectangles used for the box, so the checks probe exact points of the title bar, the
  // icon and the OK button.
  const platform::ErrorBoxLayout& l = composer.errorBoxLayout(errors);
  EXPECT_EQ(screen.pixel(l.titleBar.Right - 2, l.titleBar.Top + 2), platform::overlay::kTitleBar);
  const int32_t cx = (l.icon.Left + l.icon.Right) / 2;
  EXPECT_EQ(screen.pixel(cx, l.icon.Top + 3), platform::overlay::kErrorRed);
  EXPECT_EQ(screen.pixel(cx, (l.icon.Top + l.icon.Bottom) / 2), kWhite) << "the cross";
  // At least 10 black pixels inside the OK button: its frame and its text.
  EXPECT_GT(uitest::boxOfColour(screen, l.okButton, 0).count, 10) << "framed, with its text";

  const TRect titleBar = l.titleBar;
  errors.dismiss();
  // Once dismissed, the next frame shows sky where the title bar was.
  EXPECT_EQ(frame().pixel(titleBar.Right - 2, titleBar.Top + 2), kSky);
}

// The window's surface may lay its rows further apart than its width.
TEST_F(ScreenComposerTest, AScreenWithWiderRowsTakesTheFrameAndNothingPastItsWidth) {
  constexpr uint32_t kPad = 0xABCDEF;
  // A pitch of 648 leaves 8 padding pixels after each 640-pixel row; they must keep kPad through
  // both the frame copy and the refresh.
  constexpr int32_t kPitch = 648;
  std::vector<uint32_t> surface(static_cast<std::size_t>(kPitch) * 480, kPad);
  const platform::PixelView wide(surface.data(), 640, 480, kPitch);
  const platform::Bitmap gradient = gradientFrame();
  composer.showFrame(wide, gradient, overlays());
  // Hiding the caption before refresh makes the composer restore the covered pixels through the
  // wide rows as well.
  start().visible = false;
  composer.refresh(wide, overlays());
  for (int32_t y = 0; y < 480; ++y) {
    ASSERT_TRUE(std::equal(gradient.row(y), gradient.row(y) + 640, wide.row(y))) << "row " << y;
    ASSERT_TRUE(std::all_of(wide.row(y) + 640, wide.row(y) + kPitch, [](uint32_t p) { return p == kPad; }))
        << "row " << y;
  }
}

// A frame smaller than the window lies at the top-left; a new screen shows
// the window's face colour where no frame has been.
TEST_F(ScreenComposerTest, ASmallerFrameLeavesTheRestAsItWas) {
  // The new screen is filled with 0x123456; screenReplaced makes the composer treat it as fresh,
  // so areas no frame has covered show kButtonFace.
  screen = platform::Bitmap(640, 480, 0x123456);
  composer.screenReplaced();
  composer.showFrame(screen, platform::Bitmap(320, 240, kSky), overlays());
  EXPECT_EQ(screen.pixel(319, 239), kSky);
  EXPECT_EQ(screen.pixel(320, 100), platform::overlay::kButtonFace);
  // The caption at (249, 321) lies outside the 320×240 frame and is still drawn.
  EXPECT_EQ(screen.pixel(249, 321), kGreen);

  start().visible = false;
  composer.showFrame(screen, platform::Bitmap(100, 100, kWhite), overlays());
  EXPECT_EQ(screen.pixel(99, 99), kWhite);
  // (200, 200) keeps the sky of the earlier, larger frame. The hidden caption's area, never
  // covered by a frame, returns to the face colour.
  EXPECT_EQ(screen.pixel(200, 200), kSky);
  EXPECT_EQ(screen.pixel(249, 321), platform::overlay::kButtonFace) << "the caption went with it";
}

}  // namespace
