#include "platform/sdl/screen_composer.h"

#include <gtest/gtest.h>

#include "pixel_box.h"
#include "platform/sdl/caption_painter.h"
#include "platform/sdl/overlay_paint.h"

namespace {

using platform::StaticText;
using platform::TRect;

constexpr uint32_t kSky = 0x3366CC;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr TRect kAll{0, 0, 640, 480};

class ScreenComposerTest : public testing::Test {
 protected:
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
    form.addCaption(start);
    form.labels.push_back({"Label1", "painter", {40, 304}});
    composer.setFrame(platform::Bitmap(640, 480, kSky));
  }

  const StaticText& start() { return *form.captions[0]; }

  static platform::FontCache* fonts;
  platform::Form form;
  platform::ErrorBoxes errors;
  platform::ScreenComposer composer{640, 480, *fonts};
};

platform::FontCache* ScreenComposerTest::fonts = nullptr;

TEST_F(ScreenComposerTest, ACaptionIsABorderedBoxWithItsTextCentredInBold) {
  const platform::Bitmap& screen = composer.compose(form, std::nullopt, errors);
  for (auto [x, y] : {std::pair{248, 320}, {384, 347}, {300, 320}, {248, 333}}) EXPECT_EQ(screen.pixel(x, y), 0u);
  EXPECT_EQ(screen.pixel(249, 321), kGreen);
  EXPECT_EQ(screen.pixel(247, 319), kSky);
  EXPECT_EQ(screen.pixel(385, 348), kSky);

  const uitest::PixelBox text = uitest::boxOfColour(screen, {249, 321, 384, 347}, kWhite);
  ASSERT_GT(text.count, 100);
  EXPECT_NEAR((text.left - 249) - (383 - text.right), 0, 3) << "centred across";
  EXPECT_GE(text.bottom - text.top + 1, 14) << "capitals of a 21-pixel font";
  EXPECT_NEAR((text.top - 321) - (346 - text.bottom), 0, 6) << "centred down";
}

TEST_F(ScreenComposerTest, HiddenCaptionsAreLeftOutAndDisabledOnesGreyed) {
  form.captions[0]->visible = false;
  EXPECT_EQ(uitest::boxOfChange(composer.compose(form, std::nullopt, errors), kAll, kSky).count, 0);

  form.captions[0]->visible = true;
  form.captions[0]->enabled = false;
  const platform::Bitmap& screen = composer.compose(form, std::nullopt, errors);
  EXPECT_GT(uitest::boxOfColour(screen, start().bounds, platform::overlay::kButtonShadow).count, 20);
}

TEST_F(ScreenComposerTest, AWideCaptionStaysInsideItsBox) {
  form.captions[0]->caption = "averyveryverylongcomputername ";
  const platform::Bitmap& screen = composer.compose(form, std::nullopt, errors);
  const uitest::PixelBox changed = uitest::boxOfChange(screen, kAll, kSky);
  EXPECT_EQ(changed.left, 248);
  EXPECT_EQ(changed.right, 384);
  EXPECT_EQ(changed.top, 320);
  EXPECT_EQ(changed.bottom, 347);
}

TEST_F(ScreenComposerTest, LabelsShowAfterARepaintUntilTheNextFrame) {
  const TRect labelArea{40, 304, 100, 320};
  EXPECT_EQ(uitest::boxOfChange(composer.compose(form, std::nullopt, errors), labelArea, kSky).count, 0);
  composer.showLabels();
  EXPECT_GT(
      uitest::boxOfColour(composer.compose(form, std::nullopt, errors), labelArea, platform::overlay::kButtonShadow)
          .count,
      10);
  composer.setFrame(platform::Bitmap(640, 480, kSky));
  EXPECT_EQ(uitest::boxOfChange(composer.compose(form, std::nullopt, errors), labelArea, kSky).count, 0);
}

TEST_F(ScreenComposerTest, TheTooltipOpensBelowThePointerInsideTheWindow) {
  const platform::Bitmap& below = composer.compose(form, platform::Tooltip{"start playing", {300, 100}}, errors);
  const uitest::PixelBox tip = uitest::boxOfColour(below, kAll, platform::overlay::kInfoBack);
  ASSERT_GT(tip.count, 0);
  EXPECT_GT(tip.top, 100);
  EXPECT_GE(tip.left, 300);

  const platform::Bitmap& corner = composer.compose(form, platform::Tooltip{"start playing", {635, 475}}, errors);
  const uitest::PixelBox cornerTip = uitest::boxOfColour(corner, kAll, platform::overlay::kInfoBack);
  ASSERT_GT(cornerTip.count, 0);
  EXPECT_LT(cornerTip.right, 640);
  EXPECT_LT(cornerTip.bottom, 475);
}

TEST_F(ScreenComposerTest, TheOpenErrorBoxLiesOverEverythingElse) {
  errors.push("cannot open \"/tmp/sky.bmp\"");
  const platform::Bitmap& screen = composer.compose(form, std::nullopt, errors);
  const platform::ErrorBoxLayout& l = composer.errorBoxLayout(errors);
  EXPECT_EQ(screen.pixel(l.titleBar.Right - 2, l.titleBar.Top + 2), platform::overlay::kTitleBar);
  const int32_t cx = (l.icon.Left + l.icon.Right) / 2;
  EXPECT_EQ(screen.pixel(cx, l.icon.Top + 3), platform::overlay::kErrorRed);
  EXPECT_EQ(screen.pixel(cx, (l.icon.Top + l.icon.Bottom) / 2), kWhite) << "the cross";
  EXPECT_GT(uitest::boxOfColour(screen, l.okButton, 0).count, 10) << "framed, with its text";

  errors.dismiss();
  EXPECT_EQ(composer.compose(form, std::nullopt, errors).pixel(l.titleBar.Right - 2, l.titleBar.Top + 2), kSky);
}

}  // namespace
