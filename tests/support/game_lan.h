#pragma once
// Several whole game copies in one process, joined by the in-process LAN and
// driven by one virtual clock: every copy's five clocks fire at their
// deadlines, every datagram reaches every copy (its sender included).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "lan_bus.h"

namespace support {

struct GameCopy {
  GameCopy(lan::LanBus& bus, lan::Endpoint& endpoint, app::Environment env);
  lan::LanBus& bus;
  lan::Endpoint& endpoint;
  app::TForm2 form;
  std::vector<std::string> errors;  // what the copy reported in error boxes

  world::World& world() { return form.world; }
  world::OwnPlane& own() { return form.world.own; }
  // The roster slot holding `id`, or nullptr.
  const world::TPlaneInfo* rosterEntry(int32_t id) const;
  // Texts this copy has sent so far, oldest first.
  std::vector<std::string> sent() const;
  // Caption clicks as a player makes them (only visible, enabled captions react).
  void click(platform::StaticText& caption);
  void clickStart() { click(form.StaticText1); }
  void type(char key) { form.FormKeyPress(key); }
};

class GameLan {
 public:
  explicit GameLan(uint64_t busSeed = 1);

  // A new copy, created (FormCreate) at the current virtual time. `folder`
  // is where it looks for "sky.bmp"; the default holds none, so the copy
  // runs over the plain sky (its error box is recorded, not shown).
  GameCopy& addCopy(const std::string& computerName, uint32_t randomSeed, std::string folder = "/nonexistent");

  // Runs every copy's clocks and the bus up to `ms`, in time order.
  void runUntil(int64_t ms);
  void runFor(int64_t ms) { runUntil(now_ + ms); }
  // Delivers what is due now without firing clocks (after a click or key).
  void settle() { bus.advanceTo(now_); }

  int64_t now() const { return now_; }
  lan::LanBus bus;
  std::vector<std::unique_ptr<GameCopy>> copies;

 private:
  int64_t nextClock() const;
  int64_t now_ = 0;
};

}  // namespace support
