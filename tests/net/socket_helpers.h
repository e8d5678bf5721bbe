#pragma once
// Helpers for tests on real sockets: a free port and a bounded wait for what
// the reader thread hands over.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/socket/udp_socket.h"

namespace nettest {

// A port of 20000 or more that nothing on this host has bound just now.
inline uint16_t freeUdpPort() {
  std::mt19937 pick{std::random_device{}()};
  for (int attempt = 0; attempt < 200; ++attempt) {
    const auto port = static_cast<uint16_t>(20000 + pick() % 30000);
    platform::UdpSocket probe;
    if (!probe.open(port, false)) return port;
  }
  return 0;
}

// A thread-safe stand-in for the game's arrival queue, with a bounded wait.
class Arrivals {
 public:
  explicit Arrivals(std::size_t capacity = 4096) : capacity_(capacity) {}

  // What the channel hands its arrivals to; refuses beyond the capacity.
  std::function<bool(std::string)> deliver() {
    return [this](std::string d) {
      std::lock_guard lock(mutex_);
      if (pending_.size() >= capacity_) return false;
      pending_.push_back(std::move(d));
      wake_.notify_all();
      return true;
    };
  }

  // Takes arrivals until `done` holds for all seen so far, or the limit passes.
  // Real I/O, so a bounded wait; the usual case returns within microseconds.
  bool waitUntil(const std::function<bool(const std::vector<std::string>&)>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(mutex_);
    for (;;) {
      takeLocked();
      if (done(seen)) return true;
      if (!wake_.wait_until(lock, deadline, [this] { return !pending_.empty(); })) return false;
    }
  }
  void takeAll() {
    std::lock_guard lock(mutex_);
    takeLocked();
  }
  static int count(const std::vector<std::string>& texts, const std::string& text) {
    int n = 0;
    for (const std::string& t : texts) n += t == text;
    return n;
  }
  int count(const std::string& text) const { return count(seen, text); }

  std::vector<std::string> seen;  // taken so far, in order of arrival

 private:
  void takeLocked() {
    for (std::string& d : pending_) seen.push_back(std::move(d));
    pending_.clear();
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::string> pending_;
  std::size_t capacity_;
};

}  // namespace nettest
