#pragma once
// One game copy's tables under a stream of untrusted datagrams, with the
// checks that must hold whatever arrives.
#include <cstdint>
#include <string_view>

#include "sim/game_shell.h"
#include "world/world.h"

namespace fuzz {

class FuzzWorld : public sim::GameShell {
 public:
  // A copy in play after its first world tick: shot slots free, a few planes
  // in the roster, the own id 58.
  FuzzWorld();

  // Hands one datagram to the dispatcher and checks the tables afterwards.
  // A line that starts with '#' is not a datagram but the player typing the
  // rest of it, so the keys and weapons are fuzzed too.
  void receive(std::string_view datagram);
  // What happens between two arrivals: a world tick (flight, collisions,
  // spawns, missile) whose own messages come straight back, and the
  // roster ageing once a second.
  void step();
  // A frame of whatever the tables hold now.
  void composeFrame() const;
  void endgame() override;

 private:
  void checkRoster() const;
  void checkRosterRoundTrip() const;

  void echo();

  world::World w_;
  int64_t steps_ = 0;

};

}  // namespace fuzz
