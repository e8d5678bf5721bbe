/*
 * Stops play, sends the delete message, then puts the plane at the field centre, level, with 99
 * health.
 */
#include "sim/leave_game.h"

#include "net/messages.h"

namespace sim {

void leaveGame(world::World& w, net::Sender& out) {
  world::OwnPlane& own = w.own;
  own.playing = false;
  net::sendplanedel(own, out);
  own.planex = w.width / 2;
  own.planey = w.height / 2;
  own.heading = 0;
  own.roll = 0;
  own.pitch = 0;
  own.health = 99;
}

}  // namespace sim
