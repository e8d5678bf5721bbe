/*
 * Wraps one IPv4 datagram descriptor. open creates it with SO_BROADCAST, adds SO_REUSEADDR when
 * sharing, enlarges the receive buffer and binds it to every local address; sendTo and receive
 * then use that descriptor. open calls close first, so reopening never leaks the previous
 * descriptor. bound_ records whether the bind succeeded, and localPort checks it.
 */
#include "platform/socket/udp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Port and address are both put into network byte order, so Ipv4::value is read as host order.
sockaddr_in socketAddress(Ipv4 host, uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(host.value);
  return a;
}

bool enable(int fd, int option) {
  const int on = 1;
  return setsockopt(fd, SOL_SOCKET, option, &on, sizeof on) == 0;
}

// Any code other than EACCES, EPERM or EADDRINUSE stays Kind::Other; reason always carries the
// system's text.
BindError bindError(int code) {
  BindError e;
  e.reason = std::strerror(code);
  if (code == EACCES || code == EPERM) e.kind = BindError::Kind::PermissionDenied;
  if (code == EADDRINUSE) e.kind = BindError::Kind::AddressInUse;
  return e;
}

}  // namespace

UdpSocket::~UdpSocket() { close(); }

void UdpSocket::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bound_ = false;
}

std::optional<BindError> UdpSocket::open(uint16_t port, bool shareAddress) {
  close();
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return bindError(errno);
  // If either option fails, the descriptor is closed. errno is saved first because close may
  // overwrite it.
  if (!enable(fd_, SO_BROADCAST) || (shareAddress && !enable(fd_, SO_REUSEADDR))) {
    const int code = errno;
    close();
    return bindError(code);
  }
  // A roomy receive buffer rides out bursts while the reader is not
  // scheduled; the system caps it at its own limit, which is fine.
  const int receiveBuffer = 1 << 20;
  setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  const sockaddr_in any = socketAddress(Ipv4{INADDR_ANY}, port);
  // A failed bind leaves fd_ open with bound_ false, so the socket can still send.
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) return bindError(errno);
  bound_ = true;
  return std::nullopt;
}

uint16_t UdpSocket::localPort() const {
  // An unbound socket and a failing getsockname both report 0.
  if (!bound_) return 0;
  sockaddr_in a{};
  socklen_t len = sizeof a;
  if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
  return ntohs(a.sin_port);
}

bool UdpSocket::sendTo(Ipv4 host, uint16_t port, std::string_view data) {
  if (fd_ < 0) return false;
  const sockaddr_in to = socketAddress(host, port);
  // With MSG_DONTWAIT a full send buffer fails at once instead of blocking, and MSG_NOSIGNAL
  // suppresses SIGPIPE. A short write counts as a failure.
  const ssize_t n = ::sendto(fd_, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT,
                             reinterpret_cast<const sockaddr*>(&to), sizeof to);
  return n == static_cast<ssize_t>(data.size());
}

std::optional<std::size_t> UdpSocket::receive(std::span<char> buffer, bool wait) {
  if (fd_ < 0) return std::nullopt;
  // MSG_TRUNC makes the result the datagram's whole length even when cut.
  const int flags = MSG_TRUNC | (wait ? 0 : MSG_DONTWAIT);
  // Only an interrupted call is retried. Any other error, including "nothing queued" when not
  // waiting, yields nullopt. A result larger than buffer.size() means the datagram was cut.
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), flags);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return std::nullopt;
  }
}

}  // namespace platform
