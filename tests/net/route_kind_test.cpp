// Which destinations the kernel loops back to this host's sockets.
#include "platform/socket/route_kind.h"

#include <gtest/gtest.h>

namespace {

using platform::Ipv4;
using platform::RouteKind;

// value() throws if the text does not parse, and that fails the test.
Ipv4 ip(const char* text) { return platform::parseIpv4(text).value(); }

struct KernelCase {
  const char* destination;
  RouteKind kind;
};

class KernelRoute : public ::testing::TestWithParam<KernelCase> {};

// The kernel's answer and classifyDestination must agree for each address.
TEST_P(KernelRoute, AnswersForLoopbackAddresses) {
  const auto kind = platform::askKernelRoute(ip(GetParam().destination));
  ASSERT_TRUE(kind) << "netlink route lookup failed";
  EXPECT_EQ(*kind, GetParam().kind);
  EXPECT_EQ(platform::classifyDestination(ip(GetParam().destination)), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Loopback, KernelRoute,
                         ::testing::Values(KernelCase{"127.255.255.255", RouteKind::Broadcast},
                                           KernelCase{"127.0.0.1", RouteKind::Local},
                                           // what the address rule gives for a host that knows only 127.0.0.1
                                           KernelCase{"127.0.255.255", RouteKind::Local}));

TEST(RouteFromAddresses, EstimatesWithoutTheKernel) {
  const std::vector<platform::InterfaceAddress> interfaces = {
      {ip("127.0.0.1"), std::nullopt, true, true},
      {ip("192.168.1.17"), ip("192.168.1.255"), true, false},
      {ip("10.4.20.7"), ip("10.4.255.255"), false, false},  // down
  };
  const KernelCase cases[] = {
      {"255.255.255.255", RouteKind::Broadcast}, {"127.255.255.255", RouteKind::Broadcast},
      {"192.168.1.255", RouteKind::Broadcast},   {"192.168.255.255", RouteKind::Elsewhere},
      {"10.4.255.255", RouteKind::Elsewhere},    {"192.168.1.17", RouteKind::Local},
      {"127.0.255.255", RouteKind::Local},       {"0.0.0.0", RouteKind::Local},
      {"8.8.8.8", RouteKind::Elsewhere},
  };
  for (const KernelCase& c : cases)
    EXPECT_EQ(platform::routeKindFromAddresses(ip(c.destination), interfaces), c.kind) << c.destination;
}

TEST(LanAddress, FirstUpNonLoopbackInterface) {
  const std::vector<platform::InterfaceAddress> interfaces = {
      {ip("127.0.0.1"), std::nullopt, true, true},
      {ip("10.0.0.5"), std::nullopt, false, false},
      {ip("10.0.3.17"), ip("10.0.3.255"), true, false},
      {ip("192.168.1.17"), ip("192.168.1.255"), true, false},
  };
  EXPECT_EQ(platform::firstLanAddress(interfaces), ip("10.0.3.17"));
  EXPECT_EQ(platform::firstLanAddress({interfaces[0], interfaces[1]}), std::nullopt);
}

}  // namespace
