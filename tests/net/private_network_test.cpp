// The channel with its default address, on a LAN of the test's own inside a
// private network namespace: the echo comes back exactly once whether the
// broadcast address is the segment's own or lies beyond it.
#include <gtest/gtest.h>

#include "net/broadcast_channel.h"
#include "socket_helpers.h"
#include "support/lan_netns.h"

namespace {

using nettest::Arrivals;

std::vector<std::string> lanCommands(const char* prefix, bool defaultRoute) {
  std::vector<std::string> commands = {
      "link set lo up",
      "link add zkv0 type veth peer name zkv1",
      std::string("addr add 10.77.1.1/") + prefix + " brd + dev zkv0",
      "link set zkv0 up",
      "link set zkv1 up",
  };
  if (defaultRoute) commands.push_back("route add default dev zkv0");
  return commands;
}

// Two copies with default settings on a high port; each sends one message.
struct TwoCopiesInside {
  Arrivals arrivalsA, arrivalsB;
  net::BroadcastChannel a{arrivalsA.deliver(), {nettest::freeUdpPort(), ""}};
  net::BroadcastChannel b{arrivalsB.deliver(), {a.port(), ""}};

  void exchange() {
    ASSERT_FALSE(a.setup());
    ASSERT_FALSE(b.setup());
    EXPECT_EQ(a.remoteHost(), "10.77.255.255");
    a.send("d:1:");
    b.send("d:2:");
  }
};

void skipUnless(const std::string& problem) {
  if (!problem.empty()) GTEST_SKIP() << problem;
}

TEST(PrivateNetwork, SegmentBroadcastIsLoopedBackByTheKernel) {
  skipUnless(lan::runInPrivateNetwork(lanCommands("16", false), [] {
    TwoCopiesInside copies;
    copies.exchange();
    EXPECT_EQ(copies.a.plan(), (net::EchoPlan{true, false}));
    for (Arrivals* arrivals : {&copies.arrivalsA, &copies.arrivalsB}) {
      ASSERT_TRUE(arrivals->waitUntil([](const auto& s) { return s.size() >= 2; }));
      EXPECT_EQ(arrivals->count("d:1:"), 1);
      EXPECT_EQ(arrivals->count("d:2:"), 1);
    }
  }));
}

struct BeyondCase {
  bool defaultRoute;
  uint64_t sent, failed;
};

class BeyondTheSegment : public ::testing::TestWithParam<BeyondCase> {};

// On a /24 the broadcast text names an address outside the segment: routed
// away (or unreachable without a route), never looped back.
TEST_P(BeyondTheSegment, EchoesInProcessOnceAndHearsOnlyItself) {
  const BeyondCase c = GetParam();
  skipUnless(lan::runInPrivateNetwork(lanCommands("24", c.defaultRoute), [c] {
    TwoCopiesInside copies;
    copies.exchange();
    EXPECT_EQ(copies.a.plan(), (net::EchoPlan{true, true}));
    EXPECT_EQ(copies.a.stats().sent, c.sent);
    EXPECT_EQ(copies.a.stats().sendFailed, c.failed);
    copies.arrivalsA.takeAll();
    copies.arrivalsB.takeAll();
    EXPECT_EQ(copies.arrivalsA.seen, std::vector<std::string>{"d:1:"});
    EXPECT_EQ(copies.arrivalsB.seen, std::vector<std::string>{"d:2:"});
    EXPECT_EQ(copies.a.stats().received, 0u);
  }));
}

INSTANTIATE_TEST_SUITE_P(Routes, BeyondTheSegment,
                         ::testing::Values(BeyondCase{true, 1, 0}, BeyondCase{false, 0, 1}));

}  // namespace
