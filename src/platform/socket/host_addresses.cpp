/*
 * Reads the interface list afresh on each call and turns each IPv4 entry into an Ipv4 in host
 * order. ownIpv4Address resolves the host name only when no interface gives a usable address.
 */
#include "platform/socket/host_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace platform {

namespace {

std::optional<Ipv4> ipv4Of(const sockaddr* a) {
  if (a == nullptr || a->sa_family != AF_INET) return std::nullopt;
  // ntohl puts the address in host order, matching Ipv4's a.b.c.d layout.
  return Ipv4{ntohl(reinterpret_cast<const sockaddr_in*>(a)->sin_addr.s_addr)};
}

// The first IPv4 address that the host's own name resolves to.
std::optional<Ipv4> addressOfHostName() {
  std::array<char, 256> name{};
  // Passing one byte less than the array keeps a terminating zero even if the name is truncated.
  if (::gethostname(name.data(), name.size() - 1) != 0) return std::nullopt;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(name.data(), nullptr, &hints, &found) != 0) return std::nullopt;
  std::optional<Ipv4> first;
  for (const addrinfo* a = found; a != nullptr && !first; a = a->ai_next) first = ipv4Of(a->ai_addr);
  ::freeaddrinfo(found);
  return first;
}

}  // namespace

std::vector<InterfaceAddress> interfaceAddresses() {
  std::vector<InterfaceAddress> out;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return out;
  // ipv4Of skips entries with no address or of another family.
  for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
    const auto address = ipv4Of(i->ifa_addr);
    if (!address) continue;
    InterfaceAddress entry;
    entry.address = *address;
    entry.up = (i->ifa_flags & IFF_UP) != 0;
    entry.loopback = (i->ifa_flags & IFF_LOOPBACK) != 0;
    if (i->ifa_flags & IFF_BROADCAST) entry.broadcast = ipv4Of(i->ifa_broadaddr);
    out.push_back(entry);
  }
  ::freeifaddrs(list);
  return out;
}

std::optional<Ipv4> firstLanAddress(const std::vector<InterfaceAddress>& interfaces) {
  // Either the loopback flag or a 127.x.x.x address rules an entry out.
  for (const InterfaceAddress& i : interfaces)
    if (i.up && !i.loopback && !isLoopback(i.address)) return i.address;
  return std::nullopt;
}

Ipv4 ownIpv4Address() {
  if (const auto lan = firstLanAddress(interfaceAddresses())) return *lan;
  if (const auto named = addressOfHostName()) return *named;
  return kLoopbackAddress;
}

}  // namespace platform
