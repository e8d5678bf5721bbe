#pragma once
// The game's event loop without a window, for tests and soak runs that start
// several copies: the same handlers in the same order as in the window, the
// thread asleep on a condition variable until the next clock or datagram.
#include <cstdint>
#include <memory>

#include "platform/arrival_queue.h"
#include "platform/form.h"

namespace platform {

struct HeadlessStats {
  int64_t framesPresented = 0;  // counted only when the loop supplied presentFrame
  int64_t elapsedMs = 0;
};

class HeadlessLoop {
 public:
  HeadlessLoop(Form& form, ArrivalQueue* arrivals);
  ~HeadlessLoop();
  HeadlessLoop(const HeadlessLoop&) = delete;
  HeadlessLoop& operator=(const HeadlessLoop&) = delete;

  // FormCreate, FormPaint, then events until `durationMs` have passed (a
  // negative duration: until stop()), then FormClose. A form without a
  // presentFrame gets one that counts frames for the length of the run.
  HeadlessStats run(int64_t durationMs);
  // Ends run() at its next turn; callable from any thread and from handlers.
  void stop();

 private:
  struct Wake;
  void sleep(int64_t ms);

  Form& form_;
  ArrivalQueue* arrivals_;
  std::shared_ptr<Wake> wake_;
};

inline HeadlessStats runHeadless(Form& form, ArrivalQueue* arrivals, int64_t durationMs) {
  return HeadlessLoop(form, arrivals).run(durationMs);
}

}  // namespace platform
