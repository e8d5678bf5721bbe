/*
 * Sorts a destination into broadcast, local or elsewhere. It asks the kernel's routing table over
 * netlink for a /32 route and reads the route type from the reply. If the socket, the send, the
 * receive or the parse fails, it falls back to comparing the destination with the interfaces' own
 * and broadcast addresses.
 */
#include "platform/socket/route_kind.h"

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

struct RouteRequest {
  nlmsghdr header;
  rtmsg route;
  // Room for one RTA_DST attribute that holds a 4-byte address.
  std::array<char, RTA_SPACE(sizeof(uint32_t))> attributes;
};

RouteRequest routeRequest(Ipv4 destination, uint32_t sequence) {
  RouteRequest r{};
  // The length covers the header, the rtmsg and the one attribute; sendto sends exactly this many
  // bytes.
  r.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg) + RTA_SPACE(sizeof(uint32_t)));
  r.header.nlmsg_type = RTM_GETROUTE;
  r.header.nlmsg_flags = NLM_F_REQUEST;
  r.header.nlmsg_seq = sequence;
  r.route.rtm_family = AF_INET;
  // A 32-bit prefix asks for the route to this single address.
  r.route.rtm_dst_len = 32;
  auto* dst = reinterpret_cast<rtattr*>(r.attributes.data());
  dst->rta_type = RTA_DST;
  dst->rta_len = RTA_LENGTH(sizeof(uint32_t));
  const uint32_t network = htonl(destination.value);
  std::memcpy(RTA_DATA(dst), &network, sizeof network);
  return r;
}

std::optional<RouteKind> kindOfRouteType(unsigned char type) {
  switch (type) {
    case RTN_BROADCAST: return RouteKind::Broadcast;
    case RTN_LOCAL: return RouteKind::Local;
    // Every other type, whether unicast, blackhole or unreachable, counts as Elsewhere.
    default: return RouteKind::Elsewhere;
  }
}

// Reads the kernel's answer to request `sequence` from a netlink reply; the
// buffer is aligned for nlmsghdr and each message starts 4-byte aligned.
std::optional<RouteKind> parseReply(const char* data, std::size_t size, uint32_t sequence) {
  for (std::size_t at = 0; at + sizeof(nlmsghdr) <= size;) {
    const auto* h = reinterpret_cast<const nlmsghdr*>(data + at);
    // A length shorter than a header, or one reaching past the received bytes, stops parsing
    // instead of reading beyond the buffer.
    if (h->nlmsg_len < sizeof(nlmsghdr) || h->nlmsg_len > size - at) break;
    at += NLMSG_ALIGN(h->nlmsg_len);
    if (h->nlmsg_seq != sequence) continue;
    if (h->nlmsg_type == RTM_NEWROUTE && h->nlmsg_len >= NLMSG_LENGTH(sizeof(rtmsg)))
      return kindOfRouteType(static_cast<const rtmsg*>(NLMSG_DATA(h))->rtm_type);
    if (h->nlmsg_type == NLMSG_ERROR && h->nlmsg_len >= NLMSG_LENGTH(sizeof(nlmsgerr))) {
      // The kernel reports errors as negative errno values.
      const int error = -static_cast<const nlmsgerr*>(NLMSG_DATA(h))->error;
      // No route at all: a datagram sent there goes nowhere.
      if (error == ENETUNREACH || error == EHOSTUNREACH) return RouteKind::Elsewhere;
      // Any other error, zero included, leaves the kind unknown, so the caller falls back.
      return std::nullopt;
    }
  }
  return std::nullopt;
}

class NetlinkSocket {
 public:
  NetlinkSocket() : fd_(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE)) {
    // The kernel answers at once; the limit only guards against a silent one.
    const timeval limit{1, 0};
    if (fd_ >= 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  ~NetlinkSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  NetlinkSocket(const NetlinkSocket&) = delete;
  NetlinkSocket& operator=(const NetlinkSocket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

bool isBroadcastOfAnInterface(Ipv4 destination, const std::vector<InterfaceAddress>& interfaces) {
  // Only interfaces that are up count, and an interface without a broadcast address never matches.
  for (const InterfaceAddress& i : interfaces)
    if (i.up && i.broadcast == destination) return true;
  return false;
}

bool isOwnAddress(Ipv4 destination, const std::vector<InterfaceAddress>& interfaces) {
  for (const InterfaceAddress& i : interfaces)
    if (i.address == destination) return true;
  return false;
}

}  // namespace

std::optional<RouteKind> askKernelRoute(Ipv4 destination) {
  NetlinkSocket link;
  if (link.fd() < 0) return std::nullopt;
  constexpr uint32_t kSequence = 1;
  const RouteRequest request = routeRequest(destination, kSequence);
  sockaddr_nl kernel{};
  // nl_pid 0 addresses the kernel.
  kernel.nl_family = AF_NETLINK;
  if (::sendto(link.fd(), &request, request.header.nlmsg_len, 0, reinterpret_cast<const sockaddr*>(&kernel),
               sizeof kernel) < 0)
    return std::nullopt;
  alignas(nlmsghdr) std::array<char, 8192> reply{};
  ssize_t n = -1;
  do {
    n = ::recv(link.fd(), reply.data(), reply.size(), 0);
  } while (n < 0 && errno == EINTR);
  // A timeout after the one-second limit, an error or an empty read gives no answer.
  if (n <= 0) return std::nullopt;
  return parseReply(reply.data(), static_cast<std::size_t>(n), kSequence);
}

RouteKind routeKindFromAddresses(Ipv4 destination, const std::vector<InterfaceAddress>& interfaces) {
  if (destination == kLimitedBroadcast || destination == kLoopbackBroadcast) return RouteKind::Broadcast;
  if (isBroadcastOfAnInterface(destination, interfaces)) return RouteKind::Broadcast;
  if (isLoopback(destination) || destination.value == 0) return RouteKind::Local;
  if (isOwnAddress(destination, interfaces)) return RouteKind::Local;
  return RouteKind::Elsewhere;
}

RouteKind classifyDestination(Ipv4 destination) {
  if (const auto kernel = askKernelRoute(destination)) return *kernel;
  // The interfaces are read only when the kernel gave no answer.
  return routeKindFromAddresses(destination, interfaceAddresses());
}

}  // namespace platform
