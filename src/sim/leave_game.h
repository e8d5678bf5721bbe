#pragma once
// What ending a game does to the own plane, whoever ends it: play stops, the
// plane is withdrawn from every roster, and it waits at the centre of the
// field, level, at full health. Score, weapon and missile carry over.
#include "net/channel.h"
#include "world/world.h"

namespace sim {

void leaveGame(world::World& w, net::Sender& out);

}  // namespace sim
