#pragma once
// The host's own IPv4 addresses, as the interfaces report them.
#include <optional>
#include <vector>

#include "platform/socket/ipv4.h"

namespace platform {

struct InterfaceAddress {
  Ipv4 address;
  std::optional<Ipv4> broadcast;  // the interface's broadcast address, if it has one
  bool up = false;
  bool loopback = false;
};

// Every IPv4 address of every interface, in the order the system lists them.
std::vector<InterfaceAddress> interfaceAddresses();

// The first address of an interface that is up and not loopback.
std::optional<Ipv4> firstLanAddress(const std::vector<InterfaceAddress>& interfaces);

// The host's own address: the first LAN address; failing that the first IPv4
// address the host's name resolves to; failing that 127.0.0.1.
Ipv4 ownIpv4Address();

}  // namespace platform
