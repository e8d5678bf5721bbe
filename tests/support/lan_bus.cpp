/*
 * Simulates a shared LAN in virtual time. An endpoint's send posts text to the bus, which logs it
 * and schedules a separate delivery to every endpoint, the sender included. Each delivery gets its
 * own latency and may be lost, duplicated or delayed for reordering, all drawn from one generator.
 * advanceTo then passes due deliveries to each endpoint's handler in queue order.
 */
#include "lan_bus.h"

#include <algorithm>

namespace lan {

// Texts longer than net::kMaxMessage are cut to that length before posting.
void Endpoint::send(std::string_view text) { bus_.post(index_, std::string(text.substr(0, net::kMaxMessage))); }

Endpoint& LanBus::endpoint(Endpoint::Arrival onArrival) {
  const int index = static_cast<int>(endpoints_.size());
  // The index is the position in endpoints_, which advanceTo uses to find the receiver; unique_ptr
  // keeps returned references valid as more endpoints are added.
  endpoints_.push_back(std::unique_ptr<Endpoint>(new Endpoint(*this, index, std::move(onArrival))));
  return *endpoints_.back();
}

// A negative minimum becomes 0 and a maximum below the minimum is raised to it, so drawLatency's
// span is at least 1.
void LanBus::setLatency(int64_t minMs, int64_t maxMs) {
  latencyMin_ = std::max<int64_t>(0, minMs);
  latencyMax_ = std::max(latencyMin_, maxMs);
}

// A window of at least 1 keeps the modulo in schedule from dividing by zero.
void LanBus::setReordering(double chance, int64_t windowMs) {
  reordering_ = chance;
  reorderWindow_ = std::max<int64_t>(1, windowMs);
}

// Uniform in [0, 1) from the top 53 bits, the same on every standard library.
bool LanBus::chance(double p) {
  // A probability of zero or less returns without drawing, so a disabled effect leaves the random
  // stream as it was.
  if (p <= 0) return false;
  return static_cast<double>(random_() >> 11) * 0x1p-53 < p;
}

int64_t LanBus::drawLatency() {
  // The range is inclusive: min 5 and max 10 give span 6 and delays of 5 to 10.
  const uint64_t span = static_cast<uint64_t>(latencyMax_ - latencyMin_) + 1;
  return latencyMin_ + static_cast<int64_t>(random_() % span);
}

void LanBus::post(int from, std::string text) {
  log_.push_back({now_, from, text});
  // One shared copy of the text serves every recipient.
  const auto shared = std::make_shared<const std::string>(std::move(text));
  for (const auto& e : endpoints_) schedule(e->index(), shared);
}

void LanBus::schedule(int to, const std::shared_ptr<const std::string>& text) {
  // A loss drops the datagram for this receiver only.
  if (chance(loss_)) return;
  const int copies = chance(duplication_) ? 2 : 1;
  for (int i = 0; i < copies; ++i) {
    int64_t at = now_ + drawLatency();
    // A duplicate always arrives 1 to window ms after its own latency; the first copy is delayed
    // this way only when the reordering chance hits.
    if (i > 0 || chance(reordering_)) at += 1 + static_cast<int64_t>(random_() % static_cast<uint64_t>(reorderWindow_));
    queue_.push({at, nextOrder_++, to, text});
  }
}

int LanBus::advanceTo(int64_t ms) {
  int n = 0;
  while (!queue_.empty() && queue_.top().atMs <= ms) {
    const Delivery d = queue_.top();
    queue_.pop();
    // now_ is moved to the delivery time before the handler runs, so anything the handler sends is
    // scheduled from then. It can still be delivered in this same call if it is due by ms.
    now_ = std::max(now_, d.atMs);
    Endpoint& e = *endpoints_[static_cast<std::size_t>(d.to)];
    // Counted even when the endpoint has no handler.
    ++e.delivered_;
    ++n;
    if (e.onArrival) e.onArrival(*d.text);
  }
  now_ = std::max(now_, ms);
  return n;
}

// Steps to each earliest pending delivery until the queue is empty, including deliveries sent in
// reply along the way.
int LanBus::deliverAll() {
  int n = 0;
  while (!queue_.empty()) n += advanceTo(queue_.top().atMs);
  return n;
}

std::vector<std::string> LanBus::sent() const {
  std::vector<std::string> out;
  for (const SentDatagram& s : log_) out.push_back(s.text);
  return out;
}

std::vector<std::string> LanBus::sentBy(const Endpoint& e) const {
  std::vector<std::string> out;
  for (const SentDatagram& s : log_)
    if (s.from == e.index()) out.push_back(s.text);
  return out;
}

}  // namespace lan
