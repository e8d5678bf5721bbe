/*
 * Runs a Form without a window: FormCreate, FormPaint, then a loop of sleeps and pump turns, then
 * FormClose. Each sleep on Wake's condition variable lasts as long as EventPump::waitMs allows,
 * cut short at the run's end. Wake is shared with the ArrivalQueue's onFirstPush callback and with
 * stop(). Both set woken, and stop also sets stopped, under its mutex, so a sleeping loop returns
 * at once.
 */
#include "platform/headless_loop.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/event_pump.h"

namespace platform {

// Shared with the datagram reader's wake-up callback, which may outlive the loop.
struct HeadlessLoop::Wake {
  std::mutex mutex;
  std::condition_variable cv;
  bool woken = false;
  bool stopped = false;

  void signal(bool stop) {
    {
      std::lock_guard lock(mutex);
      woken = true;
      stopped = stopped || stop;
    }
    cv.notify_one();
  }
  bool stopRequested() {
    std::lock_guard lock(mutex);
    return stopped;
  }
};

HeadlessLoop::HeadlessLoop(Form& form, ArrivalQueue* arrivals)
    : form_(form), arrivals_(arrivals), wake_(std::make_shared<Wake>()) {
  // Set before FormCreate, which starts the reader.
  if (arrivals_) arrivals_->onFirstPush = [wake = wake_] { wake->signal(false); };
}

HeadlessLoop::~HeadlessLoop() = default;

void HeadlessLoop::stop() { wake_->signal(true); }

void HeadlessLoop::sleep(int64_t ms) {
  std::unique_lock lock(wake_->mutex);
  const auto ready = [this] { return wake_->woken || wake_->stopped; };
  if (ms < 0) {
    wake_->cv.wait(lock, ready);
  } else {
    wake_->cv.wait_for(lock, std::chrono::milliseconds(ms), ready);
  }
  // Cleared after every wait, woken or timed out, so one signal ends only one sleep; stopped is
  // never cleared.
  wake_->woken = false;
}

HeadlessStats HeadlessLoop::run(int64_t durationMs) {
  HeadlessStats stats;
  const bool counting = !form_.presentFrame;
  if (counting) form_.presentFrame = [&stats](const Bitmap&) { ++stats.framesPresented; };

  LoopClock clock(form_.now);
  const int64_t start = clock.now();
  const int64_t end = durationMs >= 0 ? start + durationMs : -1;
  runHandler(form_, start, [this] { form_.FormCreate(); });
  runHandler(form_, clock.now(), [this] { form_.FormPaint(); });

  EventPump pump(form_, arrivals_);
  while (!wake_->stopRequested()) {
    const int64_t now = clock.now();
    if (end >= 0 && now >= end) break;
    int64_t wait = pump.waitMs(now);
    // With a time limit the sleep is capped at what remains; e.g. with 300 ms left, waitMs -1
    // sleeps 300 and waitMs 50 sleeps 50.
    if (end >= 0) wait = wait < 0 ? end - now : std::min(wait, end - now);
    if (wait != 0) sleep(wait);
    pump.turn(clock.now());
  }

  runHandler(form_, clock.now(), [this] { form_.FormClose(); });
  stats.elapsedMs = clock.now() - start;
  if (counting) form_.presentFrame = nullptr;
  return stats;
}

}  // namespace platform
