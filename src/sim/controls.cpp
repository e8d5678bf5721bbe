#include "sim/controls.h"

#include "net/messages.h"
#include "sim/missile.h"
#include "sim/ring_attack.h"
#include "sim/weapons.h"
#include "world/wrap32.h"

namespace sim {

namespace {

constexpr int32_t kPitchStep = 10;
constexpr int32_t kTurnStep = 10;
constexpr int32_t kBankStep = 20;
// Turning banks the plane only up to this roll either way.
constexpr int32_t kBankLimit = 90;
constexpr int32_t kTauntLife = 100;

void turn(world::OwnPlane& own, int sense) {
  own.heading = world::add32(own.heading, sense * kTurnStep);
  if (sense < 0 && own.roll < kBankLimit) own.roll = world::add32(own.roll, kBankStep);
  if (sense > 0 && own.roll > -kBankLimit) own.roll = world::sub32(own.roll, kBankStep);
}

// The gun fires at most once per world tick, which clears the lock.
void fire(world::World& w, net::Sender& out) {
  if (w.own.reload != 0) return;
  shoot(w, out);
  w.own.reload = 1;
}

}  // namespace

void FormKeyPress(world::World& w, net::Sender& out, char key) {
  world::OwnPlane& own = w.own;
  if (!own.playing) return;
  switch (key) {
    case kPitchKey: own.pitch = world::add32(own.pitch, kPitchStep); break;
    case kTurnLeftKey: turn(own, -1); break;
    case kTurnRightKey: turn(own, +1); break;
    case kFireKey: fire(w, out); break;
    case kMissileKey: own.missiletime = kMissileSteps; break;  // restarts one in flight
    case kRingAttackKey: ringattack(w, out); break;
    case kTauntKey: net::addshot(out, own.planex, own.planey, world::kTaunt, kTauntLife, 0, 1, -1); break;
    default: break;
  }
}

}  // namespace sim
