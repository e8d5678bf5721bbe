// The game in a real window on a display of the test's own (Xvfb), driven
// and photographed with the X tools as a player would see and use it.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>

#include "game_window_fixture.h"

namespace {

using uitest::describe;
using uitest::kChangeTimeout;
using uitest::kGreen;
using uitest::kStartTimeout;
using uitest::kStripes;
using uitest::kYellow;
using uitest::writeStripedSky;
using xvfb::milliseconds;
using xvfb::Rgb;
using xvfb::RgbImage;

// Colour looked for in column x = 320 to tell that the error box's title bar is on the screen.
constexpr Rgb kTitleBar{10, 36, 106};
// Colour of the hint box that appears under a caption while the pointer rests on it.
constexpr Rgb kTooltip{255, 255, 225};

class GameWindowTest : public uitest::GameWindowFixture {
 protected:
  // Starts the game in the test's folder and waits for its window.
  void startGame() {
    game_ = GameWindowFixture::startGame(dir_);
    // A failed assertion returns only from this helper, so each test calls it inside
    // ASSERT_NO_FATAL_FAILURE to stop there.
    ASSERT_TRUE(game_);
    // Points into the RunningGame held in the fixture's games_, which TearDown clears; the pointer
    // stays good for the rest of the test.
    window_ = &*game_->window;
  }
  RgbImage screenUntil(const std::function<bool(const RgbImage&)>& shows, milliseconds timeout) {
    return game_->screenUntil(shows, timeout);
  }

  uitest::RunningGame* game_ = nullptr;
  const xvfb::XWindow* window_ = nullptr;
};

TEST_F(GameWindowTest, ShowsTheSkyPictureOfItsFolderWithTheCaptionsOverIt) {
  writeStripedSky(dir_ / "sky.bmp");
  ASSERT_NO_FATAL_FAILURE(startGame());
  // Early pictures may come before the sky is drawn, so the test waits for the middle of the first
  // stripe. screenUntil returns its last picture, which is empty when none was taken.
  const RgbImage screen = screenUntil([](const RgbImage& s) { return s.at(40, 60) == kStripes[0]; }, kStartTimeout);
  ASSERT_FALSE(screen.pixels.empty()) << "no screenshot; standard error:\n" << game_->standardError();
  ASSERT_EQ(screen.at(40, 60), kStripes[0]) << describe(screen.at(40, 60)) << "; standard error:\n"
                                            << game_->standardError();

  // Checks the middle of each 80-pixel stripe at four heights; for stripe 3, x = 80 × 3 + 40 =
  // 280, inside 240 to 319.
  for (int i = 0; i < 8; ++i)
    for (int y : {20, 60, 230, 470}) {
      const int x = 80 * i + 40;
      EXPECT_EQ(screen.at(x, y), kStripes[static_cast<std::size_t>(i)]) << "at " << x << "," << y;
    }
  EXPECT_EQ(screen.at(252, 324), kGreen) << describe(screen.at(252, 324));
  EXPECT_EQ(screen.at(380, 344), kGreen) << describe(screen.at(380, 344));
  // Column 248 is the caption's border and column 247 already shows the sky of stripe 3, so the
  // caption is drawn exactly where it belongs.
  EXPECT_EQ(screen.at(248, 334), (Rgb{0, 0, 0})) << "the caption's border";
  EXPECT_EQ(screen.at(247, 334), kStripes[3]) << "nothing drawn outside the caption";
  // Counts white pixels inside the border, from (249, 321) to (383, 346); more than 100 of them
  // mean the caption's text was drawn.
  int white = 0;
  for (int y = 321; y < 347; ++y)
    for (int x = 249; x < 384; ++x) white += screen.at(x, y) == Rgb{255, 255, 255};
  EXPECT_GT(white, 100) << "the caption's text";
  EXPECT_EQ(screen.at(268, 300), kYellow) << "airplane color";
  EXPECT_EQ(screen.at(85, 133), (Rgb{255, 0, 0})) << "the title banner";
}

TEST_F(GameWindowTest, WithoutASkyPictureItNamesTheFileInABoxAndGoesOn) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const std::string missing = (dir_ / "sky.bmp").string();
  // No sky.bmp was written, so the game must name the missing file's full path on standard error
  // before the box is looked for.
  EXPECT_TRUE(xvfb::waitUntil([&] { return game_->standardError().find(missing) != std::string::npos; }, kStartTimeout))
      << "standard error:\n"
      << game_->standardError();

  // The box counts as shown when any pixel of column 320, rows 100 to 299, has the title bar's
  // colour.
  const auto boxShown = [](const RgbImage& s) {
    for (int y = 100; y < 300; ++y)
      if (s.at(320, y) == kTitleBar) return true;
    return false;
  };
  EXPECT_TRUE(boxShown(screenUntil(boxShown, kStartTimeout))) << "no error box";
  // The box does not end the program: the game must still be running while it is open.
  EXPECT_TRUE(game_->child().running());

  // Return closes the box, and the game runs on behind it.
  ASSERT_TRUE(window_->key("Return"));
  const RgbImage after = screenUntil([&](const RgbImage& s) { return !boxShown(s); }, kChangeTimeout);
  EXPECT_FALSE(boxShown(after)) << "the box stayed open";
  // Without a sky the background is not striped, so only the green caption is checked.
  EXPECT_EQ(after.at(252, 324), kGreen) << "the captions are shown";
  EXPECT_TRUE(game_->child().running());
  EXPECT_TRUE(window_->exists());
}

TEST_F(GameWindowTest, ResizingPutsTheWindowBackToItsFixedSize) {
  writeStripedSky(dir_ / "sky.bmp");
  ASSERT_NO_FATAL_FAILURE(startGame());
  ASSERT_TRUE(window_->resize(800, 600));
  // The game is expected to undo the resize to 800 × 600; the wait ends as soon as the window
  // reports 640 × 480 again.
  EXPECT_TRUE(xvfb::waitUntil(
      [&] {
        const auto g = window_->geometry();
        return g && g->width == 640 && g->height == 480;
      },
      kChangeTimeout));
  // (600, 400) lies in the last stripe, 560 to 639, so drawing still fills the whole window after
  // the resize.
  const RgbImage screen = screenUntil([](const RgbImage& s) { return s.at(600, 400) == kStripes[7]; }, kChangeTimeout);
  EXPECT_EQ(screen.at(600, 400), kStripes[7]);
}

TEST_F(GameWindowTest, TheMouseReachesTheCaptionsHintsAndClicks) {
  writeStripedSky(dir_ / "sky.bmp");
  ASSERT_NO_FATAL_FAILURE(startGame());
  screenUntil([](const RgbImage& s) { return s.at(252, 324) == kGreen; }, kStartTimeout);

  ASSERT_TRUE(window_->moveTo(300, 334));
  const auto tooltipShown = [](const RgbImage& s) {
    for (int y = 350; y < 380; ++y)
      if (s.at(310, y) == kTooltip) return true;
    return false;
  };
  EXPECT_TRUE(tooltipShown(screenUntil(tooltipShown, kChangeTimeout))) << "no hint under \"Start Game!\"";

  // Clicks inside the "airplane color" caption, whose pixel at (268, 300) starts out yellow.
  ASSERT_TRUE(window_->click(300, 304));
  const RgbImage recoloured = screenUntil([](const RgbImage& s) { return s.at(268, 300) != kYellow; }, kChangeTimeout);
  EXPECT_NE(recoloured.at(268, 300), kYellow) << "a click on \"airplane color\" picks a new colour";

  ASSERT_TRUE(window_->click(300, 334));
  // Once the game starts, the spot of "Start Game!" shows the sky of stripe 3 beneath it.
  const RgbImage playing = screenUntil([](const RgbImage& s) { return s.at(252, 324) == kStripes[3]; }, kChangeTimeout);
  EXPECT_EQ(playing.at(252, 324), kStripes[3]) << "\"Start Game!\" is hidden once the game starts";
  EXPECT_EQ(playing.at(268, 300), kStripes[3]) << "so is \"airplane color\"";
  EXPECT_EQ(playing.at(85, 133), kStripes[1]) << "and the title banner";
}

TEST_F(GameWindowTest, ASignalToQuitClosesTheWindowAndEndsTheProgramCleanly) {
  writeStripedSky(dir_ / "sky.bmp");
  ASSERT_NO_FATAL_FAILURE(startGame());
  // SIGTERM asks the program to quit; it must exit within kStartTimeout with code 0, and its
  // window must be gone.
  ASSERT_EQ(kill(game_->child().pid(), SIGTERM), 0);
  ASSERT_TRUE(game_->child().waitExit(kStartTimeout));
  EXPECT_EQ(game_->child().exitCode(), 0) << "standard error:\n" << game_->standardError();
  EXPECT_FALSE(window_->exists());
}

// On a display of 16 bits a pixel the window's surface is not laid out as
// the frames are: each picture is converted as it is shown.
class SixteenBitDisplayTest : public uitest::GameWindowFixture {
 protected:
  // Google Test calls this suite's own SetUpTestSuite, so its display has 16 bits a pixel instead
  // of the fixture's 24.
  static void SetUpTestSuite() { startDisplay(16); }
};

TEST_F(SixteenBitDisplayTest, FramesAndCaptionsAreConvertedToTheScreensPixels) {
  writeStripedSky(dir_ / "sky.bmp");
  // Calls the fixture's startGame directly, which returns null and records the failure when no
  // window appears.
  const uitest::RunningGame* game = startGame(dir_);
  ASSERT_TRUE(game);
  // Five or six bits a channel, widened again by the screenshot, keep a
  // colour within 16 of itself; a channel mixed up with another would not.
  const auto near = [](Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 16 && std::abs(a.g - b.g) <= 16 && std::abs(a.b - b.b) <= 16;
  };
  const RgbImage screen =
      game->screenUntil([&](const RgbImage& s) { return near(s.at(40, 60), kStripes[0]); }, kStartTimeout);
  ASSERT_FALSE(screen.pixels.empty()) << "no screenshot; standard error:\n" << game->standardError();
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(near(screen.at(80 * i + 40, 60), kStripes[static_cast<std::size_t>(i)]))
        << "stripe " << i << ": " << describe(screen.at(80 * i + 40, 60));
  EXPECT_TRUE(near(screen.at(252, 324), kGreen)) << describe(screen.at(252, 324));
  EXPECT_TRUE(near(screen.at(248, 334), uitest::kBlack)) << "the caption's border: " << describe(screen.at(248, 334));
}

}  // namespace
