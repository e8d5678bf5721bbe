#pragma once
// The keys of a game: steer, fire, launch the missile, ring the other planes
// with bullets, taunt. Keys do nothing while no game runs.
#include "net/channel.h"
#include "world/world.h"

namespace sim {

inline constexpr char kPitchKey = '2';
inline constexpr char kTurnLeftKey = '4';
inline constexpr char kTurnRightKey = '6';
inline constexpr char kFireKey = '5';
inline constexpr char kMissileKey = '/';
inline constexpr char kRingAttackKey = '.';
inline constexpr char kTauntKey = '*';

void FormKeyPress(world::World& w, net::Sender& out, char key);

}  // namespace sim
