// The game in a real window on a display of the test's own (Xvfb), driven
// and photographed with the X tools as a player would see and use it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>

#include "platform/canvas/bitmap.h"
#include "xvfb_display.h"
#include "xvfb_game.h"
#include "xvfb_window.h"

namespace {

namespace fs = std::filesystem;
using xvfb::milliseconds;
using xvfb::Rgb;
using xvfb::RgbImage;

// Generous: a sanitised build starts slowly on a busy machine.
constexpr milliseconds kStartTimeout(30000);
constexpr milliseconds kChangeTimeout(10000);

constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kTitleBar{10, 36, 106};
constexpr Rgb kTooltip{255, 255, 225};

// Eight stripes 80 pixels wide, none in a colour the captions use.
constexpr std::array<Rgb, 8> kStripes{{{230, 60, 60},
                                       {60, 180, 75},
                                       {200, 170, 25},
                                       {0, 130, 200},
                                       {245, 130, 48},
                                       {145, 30, 180},
                                       {70, 240, 240},
                                       {240, 50, 230}}};

void writeStripedSky(const fs::path& file) {
  platform::Bitmap sky(640, 480);
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x) {
      const Rgb c = kStripes[static_cast<std::size_t>(x / 80)];
      sky.setPixel(x, y, static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b));
    }
  platform::saveBitmap(sky, file);
}

std::string describe(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

class GameWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    skipReason() = xvfb::XvfbDisplay::missingTools();
    if (!skipReason().empty()) return;
    try {
      display() = std::make_unique<xvfb::XvfbDisplay>();
    } catch (const std::exception& e) {
      skipReason() = e.what();
    }
  }
  static void TearDownTestSuite() { display().reset(); }

  void SetUp() override {
    if (!skipReason().empty()) GTEST_SKIP() << "no real window here: " << skipReason();
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() / ("zk_ui_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir_);
    dir_ = fs::canonical(dir_);
  }

  void TearDown() override {
    game_.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Starts the game in the test's folder and waits for its window.
  void startGame() {
    game_ = std::make_unique<xvfb::GameProcess>(*display(), dir_, dir_ / "stderr.txt");
    window_ =
        xvfb::XWindow::find(*display(), "ZOOMARIKS", kStartTimeout, [this] { return game_->process().running(); });
    ASSERT_TRUE(window_) << "no window appeared on " << display()->name()
                         << (display()->alive() ? "" : ", whose server has gone")
                         << (game_->process().running() ? "; the game runs" : "; the game has ended")
                         << "; standard error:\n"
                         << game_->standardError();
  }

  // Photographs the window until `shows` holds for a picture, or the time is up.
  RgbImage screenUntil(const std::function<bool(const RgbImage&)>& shows, milliseconds timeout) {
    RgbImage last;
    xvfb::waitUntil(
        [&] {
          auto shot = window_->screenshot();
          if (!shot || shot->width < 640 || shot->height < 480) return false;
          last = std::move(*shot);
          return shows(last);
        },
        timeout, milliseconds(100));
    return last;
  }

  static std::string& skipReason() {
    static std::string reason;
    return reason;
  }
  static std::unique_ptr<xvfb::XvfbDisplay>& display() {
    static std::unique_ptr<xvfb::XvfbDisplay> d;
    return d;
  }

  fs::path dir_;
  std::unique_ptr<xvfb::GameProcess> game_;
  std::optional<xvfb::XWindow> window_;
};

TEST_F(GameWindowTest, ShowsTheSkyPictureOfItsFolderWithTheCaptionsOverIt) {
  writeStripedSky(dir_ / "sky.bmp");
  ASSERT_NO_FATAL_FAILURE(startGame());
  const RgbImage screen = screenUntil([](const RgbImage& s) { return s.at(40, 60) == kStripes[0]; }, kStartTimeout);
  ASSERT_FALSE(screen.pixels.empty()) << "no screenshot; standard error:\n" << game_->standardError();
  ASSERT_EQ(screen.at(40, 60), kStripes[0]) << describe(screen.at(40, 60)) << "; standard error:\n"
                                            << game_->standardError();

  for (int i = 0; i < 8; ++i)
    for (int y : {20, 60, 230, 470}) {
      const int x = 80 * i + 40;
      EXPECT_EQ(screen.at(x, y), kStripes[static_cast<std::size_t>(i)]) << "at " << x << "," << y;
    }
  EXPECT_EQ(screen.at(252, 324), kGreen) << describe(screen.at(252, 324));
  EXPECT_EQ(screen.at(380, 344), kGreen) << describe(screen.at(380, 344));
  EXPECT_EQ(screen.at(248, 334), (Rgb{0, 0, 0})) << "the caption's border";
  EXPECT_EQ(screen.at(247, 334), kStripes[3]) << "nothing drawn outside the caption";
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
  EXPECT_TRUE(xvfb::waitUntil([&] { return game_->standardError().find(missing) != std::string::npos; }, kStartTimeout))
      << "standard error:\n"
      << game_->standardError();

  const auto boxShown = [](const RgbImage& s) {
    for (int y = 100; y < 300; ++y)
      if (s.at(320, y) == kTitleBar) return true;
    return false;
  };
  EXPECT_TRUE(boxShown(screenUntil(boxShown, kStartTimeout))) << "no error box";
  EXPECT_TRUE(game_->process().running());

  // Return closes the box, and the game runs on behind it.
  ASSERT_TRUE(window_->key("Return"));
  const RgbImage after = screenUntil([&](const RgbImage& s) { return !boxShown(s); }, kChangeTimeout);
  EXPECT_FALSE(boxShown(after)) << "the box stayed open";
  EXPECT_EQ(after.at(252, 324), kGreen) << "the captions are shown";
  EXPECT_TRUE(game_->process().running());
  EXPECT_TRUE(window_->exists());
}

TEST_F(GameWindowTest, ResizingPutsTheWindowBackToItsFixedSize) {
  writeStripedSky(dir_ / "sky.bmp");
  ASSERT_NO_FATAL_FAILURE(startGame());
  ASSERT_TRUE(window_->resize(800, 600));
  EXPECT_TRUE(xvfb::waitUntil(
      [&] {
        const auto g = window_->geometry();
        return g && g->width == 640 && g->height == 480;
      },
      kChangeTimeout));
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

  ASSERT_TRUE(window_->click(300, 304));
  const RgbImage recoloured = screenUntil([](const RgbImage& s) { return s.at(268, 300) != kYellow; }, kChangeTimeout);
  EXPECT_NE(recoloured.at(268, 300), kYellow) << "a click on \"airplane color\" picks a new colour";

  ASSERT_TRUE(window_->click(300, 334));
  const RgbImage playing = screenUntil([](const RgbImage& s) { return s.at(252, 324) == kStripes[3]; }, kChangeTimeout);
  EXPECT_EQ(playing.at(252, 324), kStripes[3]) << "\"Start Game!\" is hidden once the game starts";
  EXPECT_EQ(playing.at(268, 300), kStripes[3]) << "so is \"airplane color\"";
  EXPECT_EQ(playing.at(85, 133), kStripes[1]) << "and the title banner";
}

TEST_F(GameWindowTest, ASignalToQuitClosesTheWindowAndEndsTheProgramCleanly) {
  writeStripedSky(dir_ / "sky.bmp");
  ASSERT_NO_FATAL_FAILURE(startGame());
  ASSERT_EQ(kill(game_->process().pid(), SIGTERM), 0);
  ASSERT_TRUE(game_->process().waitExit(kStartTimeout));
  EXPECT_EQ(game_->process().exitCode(), 0) << "standard error:\n" << game_->standardError();
  EXPECT_FALSE(window_->exists());
}

}  // namespace
