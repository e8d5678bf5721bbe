#pragma once
// One game copy's tables under a stream of untrusted datagrams, with the
// checks that must hold whatever arrives.
#include <cstdint>
#include <string_view>

#include "world/world.h"

namespace fuzz {

class FuzzWorld {
 public:
  // A copy in play after its first world tick: shot slots free, a few planes
  // in the roster, the own id 58.
  FuzzWorld();

  // Hands one datagram to the dispatcher and checks the tables afterwards.
  void receive(std::string_view datagram);
  // What happens between two arrivals: the clocks. For now the roster
  // ageing; the world tick and a composed frame belong here too.
  void step();

 private:
  void checkRoster() const;
  void checkRosterRoundTrip() const;

  world::World w_;
  int64_t steps_ = 0;
};

}  // namespace fuzz
