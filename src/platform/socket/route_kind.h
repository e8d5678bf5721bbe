#pragma once
// Where a datagram sent to an address ends up, as far as this host's own
// sockets are concerned. The channel needs this to deliver its echo exactly
// once: the kernel loops some datagrams back by itself and not others.
#include <optional>
#include <vector>

#include "platform/socket/host_addresses.h"
#include "platform/socket/ipv4.h"

namespace platform {

enum class RouteKind {
  Broadcast,  // looped back to every local socket bound to the port
  Local,      // delivered to a single local socket only, never sent out
  Elsewhere,  // sent away (unicast) or nowhere (unreachable); never looped back
};

// Asks the kernel's routing table (netlink RTM_GETROUTE). Nullopt when the
// question itself could not be asked.
std::optional<RouteKind> askKernelRoute(Ipv4 destination);

// An estimate from the interface list alone, for when netlink is unavailable.
RouteKind routeKindFromAddresses(Ipv4 destination, const std::vector<InterfaceAddress>& interfaces);

// The kernel's answer, or the estimate when there is none.
RouteKind classifyDestination(Ipv4 destination);

}  // namespace platform
