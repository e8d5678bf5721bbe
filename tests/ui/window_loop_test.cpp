// The window layer in this process, on a display of the test's own: events
// from the network, the keyboard and the mouse reach the form one at a time,
// and an error box holds the keys but not the clocks.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/sdl/window.h"
#include "xvfb_display.h"
#include "xvfb_window.h"

namespace {

using std::chrono::seconds;
using xvfb::milliseconds;

constexpr const char* kTitle = "ZK window loop test";
constexpr xvfb::Rgb kTitleBar{10, 36, 106};

// A form whose log the test's driver thread may read while the loop writes it.
class SharedLogForm : public platform::Form {
 public:
  bool failCreate = false;
  std::atomic<int> ticks{0};

  // Without clocks only a wake-up from the datagram reader gets the loop going.
  explicit SharedLogForm(bool ticking) {
    Caption = kTitle;
    platform::StaticText button;
    button.caption = "press";
    button.bounds = {10, 10, 110, 40};
    button.color = platform::rgb(0, 128, 0);
    button.OnClick = [this] { note("click"); };
    addCaption(button);
    if (ticking)
      timers.add(
          "tick", 20, true, [this] { ++ticks; }, 0);
  }

  void FormCreate() override {
    note("create");
    if (failCreate) throw std::runtime_error("no sky here");
  }
  void FormPaint() override {
    note("paint");
    if (presentFrame) presentFrame(platform::Bitmap(640, 480, 0x87CEEB));
  }
  void FormClose() override { note("close"); }
  void FormKeyPress(char key) override { note(std::string("key ") + key); }
  void UDP1DataReceived(std::string_view d) override { note("udp " + std::string(d)); }

  bool waitFor(const std::string& entry, seconds timeout) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, timeout, [&] { return std::find(log_.begin(), log_.end(), entry) != log_.end(); });
  }
  std::vector<std::string> log() {
    std::lock_guard lock(mutex_);
    return log_;
  }

 private:
  void note(const std::string& entry) {
    {
      std::lock_guard lock(mutex_);
      log_.push_back(entry);
    }
    cv_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::string> log_;
};

// The entries of `log` that are in `wanted`, repeats of "paint" dropped.
std::vector<std::string> milestones(const std::vector<std::string>& log, const std::vector<std::string>& wanted) {
  std::vector<std::string> out;
  for (const auto& e : log)
    if (std::find(wanted.begin(), wanted.end(), e) != wanted.end() &&
        !(e == "paint" && !out.empty() && out.back() == e))
      out.push_back(e);
  return out;
}

bool errorBoxShown(const xvfb::RgbImage& s) {
  for (int y = 100; y < 300; ++y)
    if (s.at(320, y) == kTitleBar) return true;
  return false;
}

class WindowLoopTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      if (!xvfb::findProgram(tool)) skipReason() = std::string(tool) + " is not installed";
    if (!skipReason().empty()) return;
    try {
      display() = std::make_unique<xvfb::XvfbDisplay>();
      setenv("DISPLAY", display()->name().c_str(), 1);
    } catch (const std::exception& e) {
      skipReason() = e.what();
    }
  }
  static void TearDownTestSuite() { display().reset(); }

  void SetUp() override {
    if (!skipReason().empty()) GTEST_SKIP() << "no real window here: " << skipReason();
  }

  // Runs the window on this thread while `drive` acts on it from another;
  // the window is asked to close when `drive` returns.
  int runDriven(SharedLogForm& form, platform::ArrivalQueue* arrivals,
                const std::function<void(const xvfb::XWindow&)>& drive) {
    std::thread driver([&] {
      if (form.waitFor("paint", seconds(30))) {
        if (auto window = xvfb::XWindow::find(*display(), kTitle, milliseconds(30000))) drive(*window);
      }
      platform::requestClose();
    });
    const int rc = platform::runWindow(form, arrivals);
    driver.join();
    return rc;
  }

  static std::string& skipReason() {
    static std::string reason;
    return reason;
  }
  static std::unique_ptr<xvfb::XvfbDisplay>& display() {
    static std::unique_ptr<xvfb::XvfbDisplay> d;
    return d;
  }
};

TEST_F(WindowLoopTest, DatagramsKeysAndClicksReachTheFormInOrderUntilItCloses) {
  SharedLogForm form(false);
  platform::ArrivalQueue arrivals;
  const int rc = runDriven(form, &arrivals, [&](const xvfb::XWindow& window) {
    ASSERT_TRUE(window.type("5/.*"));
    ASSERT_TRUE(form.waitFor("key *", seconds(10)));
    ASSERT_TRUE(window.click(60, 25));
    ASSERT_TRUE(form.waitFor("click", seconds(10)));
    // The loop has nothing else to wake it now.
    arrivals.push("hello");
    ASSERT_TRUE(form.waitFor("udp hello", seconds(10)));
  });

  EXPECT_EQ(rc, 0);
  const std::vector<std::string> expected{"create", "paint", "key 5",     "key /", "key .",
                                          "key *",  "click", "udp hello", "close"};
  EXPECT_EQ(milestones(form.log(), expected), expected);
  EXPECT_EQ(form.log().back(), "close");
}

TEST_F(WindowLoopTest, AnErrorBoxTakesTheKeysWhileTheClocksGoOn) {
  SharedLogForm form(true);
  form.failCreate = true;
  const int rc = runDriven(form, nullptr, [&](const xvfb::XWindow& window) {
    ASSERT_TRUE(xvfb::waitUntil(
        [&] {
          auto shot = window.screenshot();
          return shot && errorBoxShown(*shot);
        },
        milliseconds(10000)));
    ASSERT_TRUE(window.type("5"));
    const int before = form.ticks.load();
    EXPECT_TRUE(xvfb::waitUntil([&] { return form.ticks.load() > before + 5; }, milliseconds(10000)))
        << "the clocks stopped behind the box";
    ASSERT_TRUE(window.key("Return"));
    EXPECT_TRUE(xvfb::waitUntil(
        [&] {
          auto shot = window.screenshot();
          return shot && !errorBoxShown(*shot);
        },
        milliseconds(10000)));
    ASSERT_TRUE(window.type("6"));
    EXPECT_TRUE(form.waitFor("key 6", seconds(10)));
  });

  EXPECT_EQ(rc, 0);
  const auto log = form.log();
  EXPECT_EQ(std::count(log.begin(), log.end(), "key 5"), 0) << "a key typed into the box reached the game";
  EXPECT_EQ(log.back(), "close");
}

}  // namespace
