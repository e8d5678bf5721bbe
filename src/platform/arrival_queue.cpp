/*
 * A deque of datagrams behind a mutex with a size cap. push either appends the datagram or counts
 * a drop, and takeAll swaps the whole deque out.
 */
#include "platform/arrival_queue.h"

namespace platform {

bool ArrivalQueue::push(std::string datagram) {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (items_.size() >= capacity_) {
      ++dropped_;
      return false;
    }
    wake = items_.empty();
    items_.push_back(std::move(datagram));
  }
  // The callback runs outside the lock and only when the queue goes from empty to not empty, so
  // one wake-up covers a burst.
  if (wake && onFirstPush) onFirstPush();
  return true;
}

std::deque<std::string> ArrivalQueue::takeAll() {
  std::lock_guard lock(mutex_);
  std::deque<std::string> out;
  out.swap(items_);
  return out;
}

uint64_t ArrivalQueue::takeDropped() {
  std::lock_guard lock(mutex_);
  const uint64_t n = dropped_;
  dropped_ = 0;
  return n;
}

}  // namespace platform
