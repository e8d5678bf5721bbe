/*
 * Owns the clocks in insertion order, each behind a unique_ptr so references from add survive
 * vector growth. add, setEnabled and restartAll set a deadline of now plus interval, nextDeadline
 * reports the earliest enabled one, and fireDue advances due deadlines before calling their
 * handlers.
 */
#include "platform/timers.h"

#include <exception>

namespace platform {

Timer& TimerSet::add(std::string name, int64_t interval, bool enabled, std::function<void()> handler, int64_t now) {
  auto t = std::make_unique<Timer>();
  t->name = std::move(name);
  // A zero or negative interval becomes 1 ms, which also keeps the modulo in fireDue from dividing
  // by zero.
  t->interval = interval > 0 ? interval : 1;
  t->enabled = enabled;
  t->OnTimer = std::move(handler);
  t->deadline = now + t->interval;
  timers_.push_back(std::move(t));
  return *timers_.back();
}

void TimerSet::setEnabled(Timer& t, bool enabled, int64_t now) {
  // Enabling a clock that is already on keeps its current deadline.
  if (enabled && !t.enabled) t.deadline = now + t.interval;
  t.enabled = enabled;
}

void TimerSet::restartAll(int64_t now) {
  for (auto& t : timers_) t->deadline = now + t->interval;
}

int64_t TimerSet::nextDeadline() const {
  int64_t next = -1;
  for (const auto& t : timers_)
    if (t->enabled && (next < 0 || t->deadline < next)) next = t->deadline;
  return next;
}

int TimerSet::fireDue(int64_t now, const std::function<void(const std::string&)>& onError) {
  int fired = 0;
  // Indexing re-reads size on each pass, so a handler that adds a clock does not invalidate the
  // loop.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& t = *timers_[i];
    if (!t.enabled || t.deadline > now) continue;
    // Keep the rhythm; a clock that fell more than an interval behind skips
    // the ticks it missed instead of delivering them in a burst.
    t.deadline += t.interval;
    // Example: interval 100, deadline 1000, now 1350. The deadline first becomes 1100, still late,
    // then 1350 + 100 - 250 % 100 = 1400, the next point on the original grid.
    if (t.deadline <= now) t.deadline = now + t.interval - (now - t.deadline) % t.interval;
    ++fired;
    try {
      if (t.OnTimer) t.OnTimer();
    } catch (const std::exception& e) {
      if (onError) onError(e.what());
    }
  }
  return fired;
}

}  // namespace platform
