/*
 * Runs the loop's handlers. LoopClock counts milliseconds on a steady clock, and runHandler stamps
 * form.now and turns any exception into a reported error. EventPump::turn first hands up to
 * perTurn_ queued datagrams to UDP1DataReceived, then fires the due timers. Datagrams taken from
 * the ArrivalQueue wait in backlog_ across turns, and waitMs returns 0 while any remain, so the
 * caller does not sleep.
 */
#include "platform/event_pump.h"

#include <algorithm>
#include <exception>

namespace platform {

// The origin lies startMs before the present, so the first now() reads about startMs; e.g. 5000
// now, 6000 a second later.
LoopClock::LoopClock(int64_t startMs)
    : origin_(std::chrono::steady_clock::now() - std::chrono::milliseconds(startMs)) {}

int64_t LoopClock::now() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin_).count();
}

void runHandler(Form& form, int64_t now, const std::function<void()>& handler) {
  form.now = now;
  try {
    handler();
  } catch (const std::exception& e) {
    form.reportError(e.what());
  } catch (...) {
    form.reportError("unknown error");
  }
}

EventPump::EventPump(Form& form, ArrivalQueue* arrivals, std::size_t arrivalsPerTurn)
    : form_(form), arrivals_(arrivals), perTurn_(std::max<std::size_t>(arrivalsPerTurn, 1)) {}

int64_t EventPump::waitMs(int64_t now) const {
  if (!backlog_.empty()) return 0;
  const int64_t deadline = form_.timers.nextDeadline();
  // A negative deadline is passed on as -1, an unbounded wait.
  if (deadline < 0) return -1;
  return std::max<int64_t>(deadline - now, 0);
}

void EventPump::turn(int64_t now) {
  deliverArrivals(now);
  runHandler(form_, now,
             [&] { form_.timers.fireDue(now, [&](const std::string& message) { form_.reportError(message); }); });
}

void EventPump::deliverArrivals(int64_t now) {
  // Take more only once the last batch is through: under a flood the queue
  // fills and drops at its bound instead of a backlog growing here.
  if (arrivals_ && backlog_.empty()) backlog_ = arrivals_->takeAll();
  for (std::size_t n = 0; n < perTurn_ && !backlog_.empty(); ++n) {
    const std::string datagram = std::move(backlog_.front());
    backlog_.pop_front();
    runHandler(form_, now, [&] { form_.UDP1DataReceived(datagram); });
  }
}

}  // namespace platform
