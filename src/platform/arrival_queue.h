#pragma once
// The bounded hand-over between the thread that reads datagrams and the
// user-interface thread that applies them. Under a flood what does not fit is
// dropped and counted, so the clocks and frames keep their pace.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace platform {

class ArrivalQueue {
 public:
  explicit ArrivalQueue(std::size_t capacity = 4096) : capacity_(capacity) {}

  // Called from any thread. Returns false (and counts a drop) when full.
  bool push(std::string datagram);
  // Called on the user-interface thread: takes everything queued so far.
  std::deque<std::string> takeAll();
  // Datagrams dropped because the queue was full, since the last call.
  uint64_t takeDropped();

  // Called (from the pushing thread) after a push into an empty queue, so the
  // event loop can wake up; set before the reader starts.
  std::function<void()> onFirstPush;

 private:
  std::mutex mutex_;
  std::deque<std::string> items_;
  std::size_t capacity_;
  uint64_t dropped_ = 0;
};

}  // namespace platform
