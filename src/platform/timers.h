#pragma once
// Millisecond clocks delivered on the user-interface thread. Each clock keeps a
// deadline: a tick that comes late is delivered once, missed ticks do not pile
// up, and the next deadline keeps the original rhythm instead of drifting.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Timer {
  std::string name;
  int64_t interval = 1000;  // milliseconds
  bool enabled = true;
  std::function<void()> OnTimer;
  int64_t deadline = 0;  // next due time, while enabled
};

class TimerSet {
 public:
  // Adds a clock; its first tick falls one interval after `now`. The returned
  // reference stays valid for the set's life.
  Timer& add(std::string name, int64_t interval, bool enabled, std::function<void()> handler, int64_t now);
  // Switching a clock on restarts its rhythm from `now`.
  void setEnabled(Timer& t, bool enabled, int64_t now);
  // Starts every clock's rhythm afresh from `now` (when the loop begins).
  void restartAll(int64_t now);
  // The earliest deadline of an enabled clock, or -1 when none is enabled.
  int64_t nextDeadline() const;
  // Fires, in the order they were added, every enabled clock that is due at
  // `now`, each at most once. A clock whose handler throws is reported through
  // `onError` and keeps firing. Returns the number of ticks delivered.
  int fireDue(int64_t now, const std::function<void(const std::string&)>& onError);

 private:
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace platform
