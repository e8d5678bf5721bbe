#pragma once
// One turn of the game's event loop, shared by the window and the headless
// loop: waiting datagrams first, a bounded number per turn so that a flood
// cannot starve the clocks, then every clock that is due. Handlers run one at
// a time on the calling thread; an error in one is reported and the loop goes on.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/arrival_queue.h"
#include "platform/form.h"

namespace platform {

// Milliseconds on a steady clock, counting on from a given start value.
class LoopClock {
 public:
  explicit LoopClock(int64_t startMs = 0);
  int64_t now() const;

 private:
  std::chrono::steady_clock::time_point origin_;
};

// Runs one handler with form.now set; whatever it throws is reported through
// form.reportError and goes no further.
void runHandler(Form& form, int64_t now, const std::function<void()>& handler);

class EventPump {
 public:
  static constexpr std::size_t kArrivalsPerTurn = 2000;

  EventPump(Form& form, ArrivalQueue* arrivals, std::size_t arrivalsPerTurn = kArrivalsPerTurn);

  // How long the loop may sleep from `now`: 0 when work is waiting, -1 when
  // only an outside event (a datagram's wake-up, input) can bring any.
  int64_t waitMs(int64_t now) const;
  // Delivers waiting datagrams, then fires every clock due at `now`.
  void turn(int64_t now);

 private:
  void deliverArrivals(int64_t now);

  Form& form_;
  ArrivalQueue* arrivals_;
  std::size_t perTurn_;
  std::deque<std::string> backlog_;
};

}  // namespace platform
