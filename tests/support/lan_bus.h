#pragma once
// An in-process LAN for tests, driven by virtual time in milliseconds. Every
// datagram that any endpoint sends reaches every endpoint, the sender
// included, after a latency, with optional loss, duplication and reordering
// drawn from a seeded generator: the same seed gives the same deliveries.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "net/channel.h"

namespace lan {

class LanBus;

// One copy's network card on the bus.
class Endpoint : public net::Channel {
 public:
  using Arrival = std::function<void(std::string_view)>;

  std::optional<std::string> setup() override { return std::nullopt; }
  // Cuts the text to 255 bytes, like the real channel, and puts it on the bus.
  void send(std::string_view text) override;

  // Called once per delivered datagram; may be set or replaced at any time.
  Arrival onArrival;
  int index() const { return index_; }
  uint64_t delivered() const { return delivered_; }

 private:
  friend class LanBus;
  Endpoint(LanBus& bus, int index, Arrival arrival) : onArrival(std::move(arrival)), bus_(bus), index_(index) {}
  LanBus& bus_;
  int index_;
  uint64_t delivered_ = 0;
};

struct SentDatagram {
  int64_t atMs;
  int from;  // the sender's endpoint index
  std::string text;
};

class LanBus {
 public:
  explicit LanBus(uint64_t seed = 1) : random_(seed) {}
  LanBus(const LanBus&) = delete;
  LanBus& operator=(const LanBus&) = delete;

  // A new endpoint; the reference stays valid for the bus's life.
  Endpoint& endpoint(Endpoint::Arrival onArrival = {});

  // Every delivery takes between minMs and maxMs (drawn uniformly).
  void setLatency(int64_t minMs, int64_t maxMs);
  // Each delivery (one datagram to one endpoint) is lost with this chance.
  void setLoss(double chance) { loss_ = chance; }
  // Each delivery that is not lost arrives twice with this chance, the copy
  // up to the reorder window later.
  void setDuplication(double chance) { duplication_ = chance; }
  // Each delivery is held back by 1 .. windowMs extra with this chance, so
  // later datagrams may overtake it.
  void setReordering(double chance, int64_t windowMs);

  // Delivers, in time order (ties in order of sending), everything due at or
  // before `ms`; datagrams sent meanwhile are delivered too if due. The clock
  // then stands at `ms`. Returns the number of deliveries.
  int advanceTo(int64_t ms);
  int deliverDue(int64_t ms) { return advanceTo(ms); }
  // Delivers everything still on the way, however late.
  int deliverAll();

  int64_t now() const { return now_; }
  std::size_t inFlight() const { return queue_.size(); }
  // Every text sent so far, in the order of sending.
  std::vector<std::string> sent() const;
  const std::vector<SentDatagram>& sentLog() const { return log_; }
  std::vector<std::string> sentBy(const Endpoint& e) const;

 private:
  friend class Endpoint;
  struct Delivery {
    int64_t atMs;
    uint64_t order;  // breaks ties: earlier sends first
    int to;
    std::shared_ptr<const std::string> text;
    bool operator>(const Delivery& o) const { return atMs != o.atMs ? atMs > o.atMs : order > o.order; }
  };

  void post(int from, std::string text);
  void schedule(int to, const std::shared_ptr<const std::string>& text);
  int64_t drawLatency();
  bool chance(double p);

  std::mt19937_64 random_;
  std::deque<std::unique_ptr<Endpoint>> endpoints_;
  std::priority_queue<Delivery, std::vector<Delivery>, std::greater<>> queue_;
  std::vector<SentDatagram> log_;
  int64_t now_ = 0;
  uint64_t nextOrder_ = 0;
  int64_t latencyMin_ = 0, latencyMax_ = 0;
  double loss_ = 0, duplication_ = 0, reordering_ = 0;
  int64_t reorderWindow_ = 10;
};

}  // namespace lan
