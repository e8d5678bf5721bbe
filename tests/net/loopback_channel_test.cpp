// The real channel on the loopback interface: every copy on the host hears
// every broadcast, and each sender hears its own exactly once.
#include <gtest/gtest.h>

#include "net/broadcast_address.h"
#include "net/broadcast_channel.h"
#include "platform/socket/host_addresses.h"
#include "socket_helpers.h"

namespace {

using nettest::Arrivals;

// Two copies on one host, both bound to the same port.
class TwoCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    port = nettest::freeUdpPort();
    ASSERT_NE(port, 0);
  }
  std::unique_ptr<net::BroadcastChannel> open(Arrivals& arrivals, const std::string& address) {
    auto channel = std::make_unique<net::BroadcastChannel>(arrivals.deliver(), net::BroadcastOptions{port, address});
    const auto problem = channel->setup();
    EXPECT_FALSE(problem) << *problem;
    return channel;
  }
  uint16_t port = 0;
  Arrivals arrivalsA, arrivalsB;  // outlive the channels that feed them
};

TEST_F(TwoCopies, KernelBroadcastReachesBothCopiesOnceEach) {
  auto a = open(arrivalsA, "127.255.255.255");
  auto b = open(arrivalsB, "127.255.255.255");
  EXPECT_EQ(a->plan(), (net::EchoPlan{true, false}));
  a->send("d:1:");
  b->send("d:2:");
  // Loopback keeps each sender's order, so once the end marks are in, every
  // earlier datagram (and any duplicate of it) is in too.
  a->send("k:1:");
  b->send("k:2:");
  for (Arrivals* arrivals : {&arrivalsA, &arrivalsB}) {
    ASSERT_TRUE(arrivals->waitUntil(
        [](const auto& s) { return Arrivals::count(s, "k:1:") > 0 && Arrivals::count(s, "k:2:") > 0; }));
    for (const char* text : {"d:1:", "d:2:", "k:1:", "k:2:"}) EXPECT_EQ(arrivals->count(text), 1) << text;
    EXPECT_EQ(arrivals->seen.size(), 4u);
  }
  EXPECT_EQ(a->stats().received, 4u);
  EXPECT_EQ(a->stats().sent, 2u);
  EXPECT_EQ(a->stats().echoedInProcess, 0u);
}

TEST_F(TwoCopies, LocalDestinationEchoesInProcessAndSendsNothing) {
  auto a = open(arrivalsA, "127.0.0.1");
  auto b = open(arrivalsB, "127.0.0.1");
  a->send("d:1:");
  b->send("d:2:");
  arrivalsA.takeAll();
  arrivalsB.takeAll();
  EXPECT_EQ(arrivalsA.seen, std::vector<std::string>{"d:1:"});
  EXPECT_EQ(arrivalsB.seen, std::vector<std::string>{"d:2:"});
  EXPECT_EQ(a->stats().sent + a->stats().sendFailed, 0u) << "nothing went to the network";
}

TEST_F(TwoCopies, SendCutsLongTexts) {
  auto a = open(arrivalsA, "127.255.255.255");
  a->send(std::string(300, 'x'));
  ASSERT_TRUE(arrivalsA.waitUntil([](const auto& s) { return !s.empty(); }));
  EXPECT_EQ(arrivalsA.seen[0], std::string(255, 'x'));
}

TEST_F(TwoCopies, BoundPortFallsBackToLocalOnlyAndStillEchoesOnce) {
  platform::UdpSocket holder;  // bound without sharing: nobody else may bind
  ASSERT_FALSE(holder.open(port, false));
  net::BroadcastChannel channel(arrivalsA.deliver(), net::BroadcastOptions{port, "127.255.255.255"});
  const auto problem = channel.setup();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find(std::to_string(port)), std::string::npos) << *problem;
  EXPECT_NE(problem->find("--port"), std::string::npos) << *problem;
  EXPECT_TRUE(channel.localOnly());
  channel.send("d:9:");
  channel.send("k:9:");
  // The datagrams still went out: the holder of the port hears them.
  char buffer[300];
  for (const char* text : {"d:9:", "k:9:"}) {
    const auto length = holder.receive(buffer);
    ASSERT_TRUE(length);
    EXPECT_EQ(std::string(buffer, *length), text);
  }
  arrivalsA.takeAll();
  EXPECT_EQ(arrivalsA.seen, (std::vector<std::string>{"d:9:", "k:9:"}));
}

TEST_F(TwoCopies, FullQueueDropsAndCounts) {
  Arrivals tiny(1);
  net::BroadcastChannel channel(tiny.deliver(), net::BroadcastOptions{port, "127.0.0.1"});
  ASSERT_FALSE(channel.setup());
  channel.send("d:1:");
  channel.send("d:2:");
  EXPECT_EQ(channel.stats().droppedByQueue, 1u);
  tiny.takeAll();
  EXPECT_EQ(tiny.seen, std::vector<std::string>{"d:1:"});
}

TEST(ChannelAddress, DefaultFollowsTheRuleFromTheOwnAddress) {
  Arrivals arrivals;
  net::BroadcastChannel channel(arrivals.deliver(), net::BroadcastOptions{nettest::freeUdpPort(), ""});
  channel.setup();  // nothing is sent: this host's real network stays quiet
  EXPECT_EQ(channel.remoteHost(), net::broadcastAddressText(platform::formatIpv4(platform::ownIpv4Address())));
}

TEST(ChannelAddress, BadTextIsReportedAndOnlyEchoed) {
  const uint16_t port = nettest::freeUdpPort();
  Arrivals arrivals;
  net::BroadcastChannel bad(arrivals.deliver(), net::BroadcastOptions{port, "not.an.address"});
  const auto problem = bad.setup();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("not.an.address"), std::string::npos);
  bad.send("d:3:");
  arrivals.takeAll();
  EXPECT_EQ(arrivals.seen, std::vector<std::string>{"d:3:"});
  EXPECT_EQ(bad.stats().sent + bad.stats().sendFailed, 0u);
}

}  // namespace
