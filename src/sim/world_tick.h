#pragma once
// The world tick, every 50 ms: shots move and expire; during a game the own
// plane flies, wraps and levels out, meets the shots, may see something
// spawn, and steers its homing missile.
#include "net/channel.h"
#include "sim/game_shell.h"
#include "world/world.h"

namespace sim {

// Moves every shot one tick and frees those whose life ran out.
void stepShots(world::World& w);
void movetimerTimer(world::World& w, net::Sender& out, GameShell& shell);

}  // namespace sim
