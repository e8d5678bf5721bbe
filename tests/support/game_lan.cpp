/*
 * Builds a virtual LAN rig for whole game copies. Each GameCopy wraps one game form on its own bus
 * endpoint, records the form's error boxes, and gets every datagram the bus delivers to that
 * endpoint. GameLan creates copies and moves one shared virtual clock forward. It fires each
 * copy's timers at their deadlines and has the bus deliver due datagrams before and after each
 * round of timers.
 */
#include "game_lan.h"

#include <algorithm>

namespace support {

GameCopy::GameCopy(lan::LanBus& b, lan::Endpoint& e, app::Environment env)
    : bus(b), endpoint(e), form(std::move(env), e) {
  // Error boxes are recorded instead of shown, and malformed-message reports are dropped.
  form.showError = [this](const std::string& message) { errors.push_back(message); };
  form.malformedReporter = net::MalformedReporter([](const std::string&) {});
}

// Returns the first roster slot holding the id, or nullptr if none does.
const world::TPlaneInfo* GameCopy::rosterEntry(int32_t id) const {
  for (const world::TPlaneInfo& p : form.world.planes)
    if (p.id == id) return &p;
  return nullptr;
}

std::vector<std::string> GameCopy::sent() const { return bus.sentBy(endpoint); }

// Acts like a player: a hidden or disabled caption, or one with no handler, ignores the click.
void GameCopy::click(platform::StaticText& caption) {
  if (caption.visible && caption.enabled && caption.OnClick) caption.OnClick();
}

GameLan::GameLan(uint64_t busSeed) : bus(busSeed) {}

GameCopy& GameLan::addCopy(const std::string& computerName, uint32_t randomSeed, std::string folder) {
  lan::Endpoint& e = bus.endpoint();
  copies.push_back(std::make_unique<GameCopy>(bus, e, app::Environment{computerName, std::move(folder), randomSeed}));
  GameCopy& copy = *copies.back();
  // The handler holds the copy by reference; the copy lives behind a unique_ptr, so its address
  // survives later growth of copies.
  e.onArrival = [&copy](std::string_view d) { copy.form.UDP1DataReceived(d); };
  // Set before FormCreate so that creation sees the current virtual time.
  copy.form.now = now_;
  copy.form.FormCreate();
  return copy;
}

// Earliest deadline across all copies, skipping negative ones; -1 when no copy has one.
int64_t GameLan::nextClock() const {
  int64_t next = -1;
  for (const auto& c : copies) {
    const int64_t d = c->form.timers.nextDeadline();
    if (d >= 0 && (next < 0 || d < next)) next = d;
  }
  return next;
}

// Each round first delivers datagrams due by the next deadline, then fires due timers on every
// copy in the order they were added. It then delivers what those timers sent for right now, and it
// stops once the next deadline lies past ms.
void GameLan::runUntil(int64_t ms) {
  for (;;) {
    const int64_t next = nextClock();
    if (next < 0 || next > ms) break;
    bus.advanceTo(next);
    now_ = next;
    for (auto& c : copies) {
      c->form.now = now_;
      c->form.timers.fireDue(now_, [&c](const std::string& e) { c->errors.push_back(e); });
    }
    bus.advanceTo(now_);
  }
  // Datagrams due up to ms still arrive when no timer follows them, and the clock ends exactly at
  // ms.
  bus.advanceTo(ms);
  now_ = ms;
  for (auto& c : copies) c->form.now = now_;
}

}  // namespace support
