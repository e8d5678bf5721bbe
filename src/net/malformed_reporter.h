#pragma once
// Datagrams that cannot be read are dropped without a dialog box (a stranger
// on the network must not be able to freeze everybody's game). They are
// counted, and the count goes to standard error at most once a second.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace net {

class MalformedReporter {
 public:
  using Print = std::function<void(const std::string& line)>;
  static constexpr int64_t kIntervalMs = 1000;

  // Lines go to `print`; by default to standard error.
  explicit MalformedReporter(Print print = {});

  // One malformed datagram arrived at `nowMs`; reports if a report is due.
  void count(std::string_view datagram, int64_t nowMs);
  // Reports what was counted since the last report, if a report is due.
  void poll(int64_t nowMs);

  uint64_t total() const { return total_; }

 private:
  Print print_;
  uint64_t pending_ = 0;
  uint64_t total_ = 0;
  std::optional<int64_t> lastReport_;
  std::string latest_;  // printable excerpt of the latest one
};

// A datagram made fit for one line of a log: bytes outside printable ASCII as
// \xNN, cut to `limit` bytes of input.
std::string printableExcerpt(std::string_view datagram, std::size_t limit = 40);

}  // namespace net
