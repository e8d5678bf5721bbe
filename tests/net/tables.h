#pragma once
// A world as it stands after the first world tick (every shot slot free, the
// roster empty), plus helpers to read it in the game's 1-based slot numbers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "net/messages.h"
#include "world/world.h"

namespace nettest {

inline std::string statistics(int id, std::string_view name = "PC ") {
  return "s:" + std::to_string(id) + ":" + std::string(name) + ":99:255:0:";
}

// True when both tables and the kill count are the same, field by field.
inline bool sameTables(const world::World& a, const world::World& b) {
  for (int i = 0; i < world::kShotSlots; ++i) {
    const world::TShot &s = a.shots[i], &t = b.shots[i];
    if (s.x != t.x || s.y != t.y || s.vx != t.vx || s.vy != t.vy || s.kind != t.kind || s.life != t.life ||
        s.owner != t.owner)
      return false;
  }
  for (int i = 0; i < world::kRosterSlots; ++i) {
    const world::TPlaneInfo &p = a.planes[i], &q = b.planes[i];
    if (p.id != q.id || p.x != q.x || p.y != q.y || p.heading != q.heading || p.roll != q.roll ||
        p.pitch != q.pitch || p.health != q.health || p.age != q.age || p.kills != q.kills || p.color != q.color ||
        p.name != q.name)
      return false;
  }
  return a.own.kills == b.own.kills;
}

class Tables : public ::testing::Test {
 protected:
  Tables() {
    w.clearTables();
    for (world::TShot& s : w.shots) s.kind = world::kFreeSlot;
    w.own.myid = 58;
  }
  net::Arrival apply(std::string_view text) { return net::UDP1DataReceived(w, text); }
  world::TPlaneInfo& slot(int k) { return w.planes[static_cast<std::size_t>(k - 1)]; }
  world::TShot& shot(int k) { return w.shots[static_cast<std::size_t>(k - 1)]; }
  // Takes a roster slot for every id given, in order.
  void join(std::initializer_list<int> ids) {
    for (int id : ids) apply(statistics(id));
  }

  world::World w;
};

}  // namespace nettest
