/*
 * Turns running totals into per-second differences. Each tick reads the window's Activity counters
 * and the dropped-datagram total, and formats the change since the previous tick into one line. It
 * then keeps the new totals as the baseline for the next tick. The first tick compares against
 * zeroed counters, so it reports everything since start.
 */
#include "app/activity_report.h"

#include <cstdio>

namespace app {

ActivityReport::ActivityReport(const TForm2& form, std::function<uint64_t()> droppedTotal,
                               std::function<void(const std::string&)> print)
    : form_(form), droppedTotal_(std::move(droppedTotal)), print_(std::move(print)) {}

void ActivityReport::tick() {
  const Activity& now = form_.activity;
  // Without a dropped-count source, the dropped figure stays zero.
  const uint64_t dropped = droppedTotal_ ? droppedTotal_() : 0;
  char line[160];
  std::snprintf(line, sizeof line, "frames=%llu ticks=%llu handled=%llu dropped=%llu malformed=%llu",
                static_cast<unsigned long long>(now.framesComposed - last_.framesComposed),
                static_cast<unsigned long long>(now.worldTicks - last_.worldTicks),
                static_cast<unsigned long long>(now.datagramsHandled - last_.datagramsHandled),
                static_cast<unsigned long long>(dropped - lastDropped_),
                static_cast<unsigned long long>(now.malformed - last_.malformed));
  last_ = now;
  lastDropped_ = dropped;
  if (print_) print_(line);
}

}  // namespace app
