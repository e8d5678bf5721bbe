#include "platform/socket/datagram_receiver.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace platform {

namespace {

// Larger than any UDP datagram, so the system never cuts one for us.
constexpr std::size_t kReceiveBuffer = 65536;

}  // namespace

DatagramReceiver::DatagramReceiver(UdpSocket& socket, std::size_t keep, std::function<void(std::string)> onDatagram)
    : socket_(socket), keep_(keep), onDatagram_(std::move(onDatagram)) {
  wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake_ >= 0) thread_ = std::thread([this] { run(); });
}

DatagramReceiver::~DatagramReceiver() {
  if (thread_.joinable()) {
    const uint64_t one = 1;
    while (::write(wake_, &one, sizeof one) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  if (wake_ >= 0) ::close(wake_);
}

void DatagramReceiver::run() {
  std::string buffer(kReceiveBuffer, '\0');
  pollfd fds[2] = {{socket_.descriptor(), POLLIN, 0}, {wake_, POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    if (fds[0].revents & POLLNVAL) return;
    // Reading also clears a pending socket error, so POLLERR is drained too.
    if (fds[0].revents & (POLLIN | POLLERR)) drain(buffer);
  }
}

// Reads every datagram that is queued now.
void DatagramReceiver::drain(std::string& buffer) {
  while (const auto length = socket_.receive(buffer, false)) {
    const std::size_t kept = std::min({*length, keep_, buffer.size()});
    onDatagram_(buffer.substr(0, kept));
  }
}

}  // namespace platform
