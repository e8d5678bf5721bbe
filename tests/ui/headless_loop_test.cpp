/*
 * Tests the headless loop, which drives a form with no window. Each test builds a RecordingForm or
 * a subclass of it. It hooks a timer or the form's after callback so the loop stops at a chosen
 * event, runs the loop, and then compares the form's event log and the returned stats. Watchdog
 * guards the tests whose only way out is a wake-up from another thread: it stops a stuck loop
 * after a time limit and reports that it had to.
 */
#include "platform/headless_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "recording_form.h"

namespace {

using uitest::RecordingForm;
using Log = std::vector<std::string>;

// Stops a loop that got stuck, so a broken wake-up fails the test instead of hanging it.
class Watchdog {
 public:
  // The thread waits until done_ is set or the limit passes; only a timeout sets fired_ and stops
  // the loop. thread_ is the last field, so the mutex, condition and flags it uses are built
  // before the lambda starts.
  Watchdog(platform::HeadlessLoop& loop, std::chrono::seconds limit)
      : thread_([this, &loop, limit] {
          std::unique_lock lock(mutex_);
          if (!cv_.wait_for(lock, limit, [this] { return done_; })) {
            fired_ = true;
            loop.stop();
          }
        }) {}
  ~Watchdog() { finish(); }
  // Called once by the test and again by the destructor; the second call finds the thread already
  // joined. fired_ is read after the join, so its value is final.
  bool finish() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    cv_.notify_one();
    if (thread_.joinable()) thread_.join();
    return fired_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  bool fired_ = false;
  std::thread thread_;
};

class PaintingForm : public RecordingForm {
 public:
  void FormPaint() override {
    RecordingForm::FormPaint();
    // Each paint hands one 2×2 frame to the hook the loop installs, which is what framesPresented
    // counts.
    if (presentFrame) presentFrame(platform::Bitmap(2, 2));
  }
};

TEST(HeadlessLoopTest, RunsTheLifecycleInOrderAndCountsFrames) {
  PaintingForm form;
  platform::HeadlessLoop loop(form, nullptr);
  int ticks = 0;
  form.timers.add(
      "tick", 1, true,
      [&] {
        form.note("tick");
        // The third tick stops the loop, so the log holds exactly three ticks between paint and
        // close.
        if (++ticks == 3) loop.stop();
      },
      0);

  // Here the run ends only through stop(), never by a time limit.
  const platform::HeadlessStats stats = loop.run(-1);
  EXPECT_EQ(form.log, (Log{"create", "paint", "tick", "tick", "tick", "close"}));
  EXPECT_EQ(stats.framesPresented, 1);
  EXPECT_FALSE(form.presentFrame) << "the counting hook must not outlive the run";
}

TEST(HeadlessLoopTest, ADatagramFromAnotherThreadWakesTheIdleLoop) {
  RecordingForm form;  // no clocks: only the arrival can wake the loop
  platform::ArrivalQueue arrivals;
  platform::HeadlessLoop loop(form, &arrivals);
  std::thread sender;
  form.after = [&](const std::string& what) {
    // The datagram is pushed from another thread only after paint, when the loop has nothing else
    // to do; the form has no clocks, so only the arrival can wake it.
    if (what == "paint") sender = std::thread([&] { arrivals.push("hello"); });
    if (what == "udp hello") loop.stop();
  };
  Watchdog watchdog(loop, std::chrono::seconds(20));

  loop.run(-1);
  sender.join();
  // A true result means the watchdog, not the datagram, ended the run.
  EXPECT_FALSE(watchdog.finish()) << "the loop slept through the arrival";
  EXPECT_EQ(form.log, (Log{"create", "paint", "udp hello", "close"}));
}

TEST(HeadlessLoopTest, StopFromAnotherThreadEndsAnIdleLoop) {
  RecordingForm form;
  platform::HeadlessLoop loop(form, nullptr);
  std::thread stopper;
  form.after = [&](const std::string& what) {
    // stop() comes from another thread while the loop idles with no clocks and no arrival queue.
    if (what == "paint") stopper = std::thread([&] { loop.stop(); });
  };
  Watchdog watchdog(loop, std::chrono::seconds(20));

  loop.run(-1);
  stopper.join();
  EXPECT_FALSE(watchdog.finish()) << "stop() did not wake the loop";
  EXPECT_EQ(form.log, (Log{"create", "paint", "close"}));
}

TEST(HeadlessLoopTest, EndsAfterItsDurationWithFormClose) {
  RecordingForm form;
  form.addClock("tick", 5);
  const platform::HeadlessStats stats = platform::runHeadless(form, nullptr, 30);
  // A 5 ms clock over a 30 ms run leaves at least one tick between create and close; RecordingForm
  // presents no frames, so the count stays 0.
  EXPECT_GE(stats.elapsedMs, 30);
  ASSERT_GE(form.log.size(), 3u);
  EXPECT_EQ(form.log.front(), "create");
  EXPECT_EQ(form.log.back(), "close");
  EXPECT_EQ(stats.framesPresented, 0);
}

}  // namespace
