#pragma once
// One UDP endpoint of the host: opened allowed to broadcast, bound to a port
// on all local addresses, sending to an address and port, receiving blocking.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/socket/ipv4.h"

namespace platform {

// Why a bind failed, in the terms a player can act on.
struct BindError {
  enum class Kind { PermissionDenied, AddressInUse, Other };
  Kind kind = Kind::Other;
  std::string reason;  // the system's text for the error
};

class UdpSocket {
 public:
  UdpSocket() = default;
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  // Opens a datagram socket allowed to broadcast and binds it to
  // 0.0.0.0:port. With `shareAddress` several sockets of this host may bind
  // the same port, and each receives every broadcast sent to it. When only
  // the bind fails the socket stays open, for sending.
  std::optional<BindError> open(uint16_t port, bool shareAddress = true);
  void close();

  bool isOpen() const { return fd_ >= 0; }
  bool isBound() const { return bound_; }
  // The port actually bound (useful after binding port 0); 0 when unbound.
  uint16_t localPort() const;
  // The descriptor, for a reader that waits on it.
  int descriptor() const { return fd_; }

  // Hands one datagram to the system. False when it was refused; nothing is
  // retried.
  bool sendTo(Ipv4 host, uint16_t port, std::string_view data);

  // Reads one datagram into `buffer`, keeping what fits. Returns the
  // datagram's whole length, or nullopt when nothing could be read (with
  // `wait` false: nothing is queued).
  std::optional<std::size_t> receive(std::span<char> buffer, bool wait = true);

 private:
  int fd_ = -1;
  bool bound_ = false;
};

}  // namespace platform
