#pragma once
// The fire key's gun: the plain gun, or the special weapon a weapon crate
// armed, drawn at the first shot after the pick-up and fired until its shots
// run out.
#include "net/channel.h"
#include "world/world.h"

namespace sim {

void shoot(world::World& w, net::Sender& out);

}  // namespace sim
