// The in-process LAN that the game tests run on.
#include "support/lan_bus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tables.h"

namespace {

// One arrival: bus time, index of the endpoint that heard it, and the text. The defaulted == lets
// whole logs be compared at once.
struct Heard {
  int64_t at;
  int by;
  std::string text;
  bool operator==(const Heard&) const = default;
};

// A bus with `copies` endpoints that log every arrival.
class Lan : public ::testing::Test {
 protected:
  void attach(int copies) {
    for (int i = 0; i < copies; ++i) {
      lan::Endpoint& e = bus.endpoint();
      // Capturing i labels each arrival with the endpoint that heard it.
      e.onArrival = [this, i](std::string_view t) { heard.push_back({bus.now(), i, std::string(t)}); };
      endpoints.push_back(&e);
    }
  }
  lan::LanBus bus;
  std::vector<lan::Endpoint*> endpoints;
  std::vector<Heard> heard;
};

TEST_F(Lan, EveryEndpointHearsEveryDatagramTheSenderIncluded) {
  attach(3);
  bus.setLatency(5, 5);
  endpoints[1]->send("d:1:");
  // With a fixed latency of 5, nothing is due at time 4. At time 5 the three copies arrive, and
  // advanceTo returns that count, including the sender's own copy.
  EXPECT_EQ(bus.advanceTo(4), 0);
  EXPECT_EQ(bus.advanceTo(5), 3);
  EXPECT_EQ(heard, (std::vector<Heard>{{5, 0, "d:1:"}, {5, 1, "d:1:"}, {5, 2, "d:1:"}}));
  EXPECT_EQ(bus.sent(), std::vector<std::string>{"d:1:"});
  EXPECT_EQ(bus.sentBy(*endpoints[1]), std::vector<std::string>{"d:1:"});
  EXPECT_TRUE(bus.sentBy(*endpoints[0]).empty());
}

TEST_F(Lan, DeliversInTimeOrderAndTiesInOrderOfSending) {
  attach(1);
  bus.setLatency(10, 10);
  // "a" is sent at time 0 and is due at 10. "b" and "c" are sent at time 3 with no latency, so
  // they are due at 3 and must come first, in the order they were sent.
  endpoints[0]->send("a");
  bus.advanceTo(3);
  bus.setLatency(0, 0);
  endpoints[0]->send("b");  // due at 3, before "a" at 10
  endpoints[0]->send("c");  // also due at 3, after "b"
  bus.deliverAll();
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].text, "b");
  EXPECT_EQ(heard[1].text, "c");
  EXPECT_EQ(heard[2], (Heard{10, 0, "a"}));
}

TEST_F(Lan, ReplyDueWithinTheSameAdvanceIsDeliveredToo) {
  attach(2);
  bus.setLatency(1, 1);
  // Replacing endpoint 1's handler means only endpoint 0 logs. The log shows "ping" at 1 and the
  // reply, sent at 1, at 2.
  endpoints[1]->onArrival = [this](std::string_view t) {
    if (t == "ping") endpoints[1]->send("pong");
  };
  endpoints[0]->send("ping");
  bus.advanceTo(10);
  EXPECT_EQ(heard, (std::vector<Heard>{{1, 0, "ping"}, {2, 0, "pong"}}));
  // The clock ends at the target time, even though the last delivery was at 2.
  EXPECT_EQ(bus.now(), 10);
}

TEST_F(Lan, CutsTextsLikeTheRealChannel) {
  attach(1);
  endpoints[0]->send(std::string(300, 'p'));
  bus.deliverAll();
  EXPECT_EQ(heard.at(0).text.size(), 255u);
}

// Loss, duplication and reordering from one seed; the log of arrivals.
std::vector<Heard> stormyRun(uint64_t seed) {
  // Three listeners log arrivals and a fourth endpoint only sends. It sends "0" to "199", one per
  // time step, with latency 1 to 4, 20% loss, 20% duplication and reordering set to 0.3 and 20.
  lan::LanBus bus(seed);
  std::vector<Heard> heard;
  for (int i = 0; i < 3; ++i)
    bus.endpoint([&, i](std::string_view t) { heard.push_back({bus.now(), i, std::string(t)}); });
  lan::Endpoint& sender = bus.endpoint();
  bus.setLatency(1, 4);
  bus.setLoss(0.2);
  bus.setDuplication(0.2);
  bus.setReordering(0.3, 20);
  for (int t = 0; t < 200; ++t) {
    sender.send(std::to_string(t));
    bus.advanceTo(t);
  }
  bus.deliverAll();
  return heard;
}

TEST(LanWeather, SameSeedSameArrivalsOtherSeedOtherArrivals) {
  const auto first = stormyRun(7);
  EXPECT_EQ(first, stormyRun(7));
  EXPECT_NE(first, stormyRun(8));
}

TEST(LanWeather, LosesDuplicatesAndReordersInRoughlyTheChancesSet) {
  const auto heard = stormyRun(7);
  std::map<std::pair<int, std::string>, int> copies;
  int overtaken = 0;
  std::map<int, int> lastSeen;
  for (const Heard& h : heard) {
    // copies counts how often each listener heard each text. overtaken counts arrivals numbered
    // below the highest that listener has already heard.
    ++copies[{h.by, h.text}];
    const int n = std::stoi(h.text);
    if (lastSeen.count(h.by) && n < lastSeen[h.by]) ++overtaken;
    lastSeen[h.by] = std::max(lastSeen[h.by], n);
  }
  int doubled = 0;
  // A text counts as doubled only when one listener heard it exactly twice.
  for (const auto& [key, n] : copies) doubled += n == 2;
  const int received = static_cast<int>(copies.size());
  // 600 deliveries: about 480 arrive, about 96 of them twice.
  EXPECT_GT(received, 420);
  EXPECT_LT(received, 540);
  EXPECT_GT(doubled, 50);
  EXPECT_LT(doubled, 150);
  // With reordering on, at least one arrival must come after a higher-numbered one.
  EXPECT_GT(overtaken, 0);
}

TEST(LanWeather, TotalLossDeliversNothing) {
  lan::LanBus bus;
  int arrivals = 0;
  lan::Endpoint& e = bus.endpoint([&](std::string_view) { ++arrivals; });
  // At a loss of 1.0 nothing arrives, yet bus.sent() still records the send.
  bus.setLoss(1.0);
  e.send("d:1:");
  bus.deliverAll();
  EXPECT_EQ(arrivals, 0);
  EXPECT_EQ(bus.sent().size(), 1u);
}

// Two copies' tables on the bus: the sender's own plane appears through its echo.
TEST(LanCopies, OwnMessagesComeBackAndAreHandledLikeAPeers) {
  lan::LanBus bus;
  bus.setLatency(2, 2);
  world::World a, b;
  // Both tables start empty, so any plane present afterwards came over the bus.
  for (world::World* w : {&a, &b}) w->clearTables();
  // Each endpoint hands its arrivals to the dispatcher for its own world.
  lan::Endpoint& ea = bus.endpoint([&](std::string_view t) { net::UDP1DataReceived(a, t); });
  bus.endpoint([&](std::string_view t) { net::UDP1DataReceived(b, t); });
  ea.send(nettest::statistics(731));
  ea.send("p:731:320:240:90:-15:0:");
  bus.advanceTo(1);
  // With a latency of 2, at time 1 even the sender's table is still empty.
  EXPECT_EQ(a.occupiedPlanes(), 0) << "nothing is applied before it comes back";
  bus.advanceTo(2);
  for (const world::World* w : {&a, &b}) {
    // Both tables end up with the statistics id 731 and the heading 90 from field 4 of the "p"
    // message.
    EXPECT_EQ(w->planes[0].id, 731);
    EXPECT_EQ(w->planes[0].heading, 90);
  }
}

}  // namespace
