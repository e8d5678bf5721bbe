/*
 * Counts unreadable datagrams and prints at most one summary per interval. count() records the
 * datagram and its excerpt, then calls poll(). poll() prints the pending count with the latest
 * excerpt and resets that count, and can also be called on its own to flush a backlog.
 */
#include "net/malformed_reporter.h"

#include <cstdio>

namespace net {

namespace {

void printToStandardError(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace

MalformedReporter::MalformedReporter(Print print)
    : print_(print ? std::move(print) : Print(printToStandardError)) {}

void MalformedReporter::count(std::string_view datagram, int64_t nowMs) {
  ++pending_;
  ++total_;
  latest_ = printableExcerpt(datagram);
  poll(nowMs);
}

void MalformedReporter::poll(int64_t nowMs) {
  if (pending_ == 0) return;
  // A clock that went backwards does not silence the reports.
  if (lastReport_ && nowMs >= *lastReport_ && nowMs - *lastReport_ < kIntervalMs) return;
  print_("zoomariks: dropped " + std::to_string(pending_) + " malformed datagram" + (pending_ == 1 ? "" : "s") +
         " since the last report; latest: \"" + latest_ + "\"");
  pending_ = 0;
  lastReport_ = nowMs;
}

std::string printableExcerpt(std::string_view datagram, std::size_t limit) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : datagram.substr(0, limit)) {
    // Backslash and quote are escaped as well, since the excerpt is printed between quotes.
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      out.push_back(static_cast<char>(c));
    } else {
      out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    }
  }
  if (datagram.size() > limit) out += "...";
  return out;
}

}  // namespace net
