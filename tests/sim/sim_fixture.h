#pragma once
// A world in play with an empty shot table and roster, the plane at the
// window centre, and a shell whose endgame does to the world what the game's
// own does, so the order of everything sent can be checked.
#include <gtest/gtest.h>

#include <cstdint>

#include "net/messages.h"
#include "sim/game_shell.h"
#include "sim/leave_game.h"
#include "support/recording_sender.h"
#include "world/world.h"

namespace simtest {

inline constexpr int32_t kMyId = 731;

class FakeShell : public sim::GameShell {
 public:
  FakeShell(world::World& w, net::Sender& out) : w_(w), out_(out) {}
  void endgame() override {
    ++endgames;
    sim::leaveGame(w_, out_);
  }
  int endgames = 0;

 private:
  world::World& w_;
  net::Sender& out_;
};

class SimTest : public ::testing::Test {
 protected:
  SimTest() {
    w.clearTables();
    for (world::TShot& s : w.shots) s.kind = world::kFreeSlot;
    w.own.planex = 320;
    w.own.planey = 240;
    w.own.health = 99;
    w.own.myid = kMyId;
    w.own.playing = true;
    w.own.speed = 1;
  }

  // Puts a shot into slot k (1-based), standing still.
  void putShot(int slot, double x, double y, int32_t kind, int32_t life = 100, int32_t owner = 58) {
    w.shots[slot - 1] = world::TShot{x, y, 0, 0, kind, life, owner};
  }

  // Puts another plane into roster slot k (1-based).
  void putPlane(int slot, int32_t id, int32_t x, int32_t y, int32_t heading = 0) {
    world::TPlaneInfo& p = w.planes[slot - 1];
    p.id = id;
    p.x = x;
    p.y = y;
    p.heading = heading;
  }

  world::World w;
  support::RecordingSender out;
  FakeShell shell{w, out};
};

}  // namespace simtest
