#pragma once
// Copies of the game in real windows on a display of the suite's own (Xvfb),
// each started in a folder of its own and driven and photographed with the
// X tools as a player would see and use it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "xvfb_display.h"
#include "xvfb_game.h"
#include "xvfb_window.h"

namespace uitest {

using xvfb::milliseconds;
using xvfb::Rgb;
using xvfb::RgbImage;

// Generous: a sanitised build starts slowly on a busy machine.
inline constexpr milliseconds kStartTimeout(30000);
inline constexpr milliseconds kChangeTimeout(10000);

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kYellow{255, 255, 0};

// Eight stripes 80 pixels wide, none in a colour the captions use.
inline constexpr std::array<Rgb, 8> kStripes{{{230, 60, 60},
                                              {60, 180, 75},
                                              {200, 170, 25},
                                              {0, 130, 200},
                                              {245, 130, 48},
                                              {145, 30, 180},
                                              {70, 240, 240},
                                              {240, 50, 230}}};

inline void writeStripedSky(const std::filesystem::path& file) {
  platform::Bitmap sky(640, 480);
  for (int32_t y = 0; y < 480; ++y)
    for (int32_t x = 0; x < 640; ++x) {
      const Rgb c = kStripes[static_cast<std::size_t>(x / 80)];
      sky.setPixel(x, y, static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b));
    }
  platform::saveBitmap(sky, file);
}

inline std::string describe(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

struct RunningGame {
  std::filesystem::path folder;
  std::unique_ptr<xvfb::GameProcess> process;
  std::optional<xvfb::XWindow> window;

  xvfb::ChildProcess& child() const { return process->process(); }
  std::string standardError() const { return process->standardError(); }

  // Photographs the window until `shows` holds for a picture, or the time is
  // up; the last picture (empty when none could be taken).
  RgbImage screenUntil(const std::function<bool(const RgbImage&)>& shows, milliseconds timeout) const {
    RgbImage last;
    xvfb::waitUntil(
        [&] {
          auto shot = window->screenshot();
          if (!shot || shot->width < 640 || shot->height < 480) return false;
          last = std::move(*shot);
          return shows(last);
        },
        timeout, milliseconds(100));
    return last;
  }
};

class GameWindowFixture : public testing::Test {
 protected:
  static void SetUpTestSuite() { startDisplay(24); }
  // The suite's display, of `depth` bits a pixel.
  static void startDisplay(int depth) {
    skipReason() = xvfb::XvfbDisplay::missingTools();
    if (!skipReason().empty()) return;
    try {
      display() = std::make_unique<xvfb::XvfbDisplay>(depth);
    } catch (const std::exception& e) {
      skipReason() = e.what();
    }
  }
  static void TearDownTestSuite() { display().reset(); }

  void SetUp() override {
    if (!skipReason().empty()) GTEST_SKIP() << "no real window here: " << skipReason();
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("zk_ui_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    dir_ = std::filesystem::canonical(dir_);
  }

  void TearDown() override {
    games_.clear();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // Starts a copy of the game in `folder` (made when missing), talking on
  // `port` or on a free one, and waits for its window. Null, with the
  // failure recorded, when no window came.
  RunningGame* startGame(const std::filesystem::path& folder, int port = 0) {
    std::filesystem::create_directories(folder);
    auto game = std::make_unique<RunningGame>();
    game->folder = folder;
    game->process = std::make_unique<xvfb::GameProcess>(*display(), folder, folder / "stderr.txt",
                                                        std::vector<std::string>{}, port);
    xvfb::GameProcess& process = *game->process;
    // Every copy's window has the same name: the new one is the one not seen yet.
    std::vector<std::string> known;
    for (const auto& g : games_) known.push_back(g->window->id());
    game->window = xvfb::XWindow::find(
        *display(), "ZOOMARIKS", kStartTimeout, [&] { return process.process().running(); }, known);
    if (!game->window) {
      ADD_FAILURE() << "no window appeared on " << display()->name()
                    << (display()->alive() ? "" : ", whose server has gone")
                    << (process.process().running() ? "; the game runs" : "; the game has ended")
                    << "; standard error:\n"
                    << process.standardError();
      return nullptr;
    }
    games_.push_back(std::move(game));
    return games_.back().get();
  }

  static std::string& skipReason() {
    static std::string reason;
    return reason;
  }
  static std::unique_ptr<xvfb::XvfbDisplay>& display() {
    static std::unique_ptr<xvfb::XvfbDisplay> d;
    return d;
  }

  std::filesystem::path dir_;
  std::vector<std::unique_ptr<RunningGame>> games_;
};

}  // namespace uitest
