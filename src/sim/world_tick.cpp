#include "sim/world_tick.h"

#include "sim/collisions.h"
#include "sim/flight.h"
#include "sim/missile.h"
#include "sim/spawn.h"
#include "world/wrap32.h"

namespace sim {

void stepShots(world::World& w) {
  for (world::TShot& s : w.shots) {
    if (s.kind == world::kFreeSlot) continue;
    s.x += s.vx;
    s.y += s.vy;
    s.life = world::sub32(s.life, 1);
    if (s.life < 0) s.kind = world::kFreeSlot;
  }
}

void movetimerTimer(world::World& w, net::Sender& out, GameShell& shell) {
  if (w.own.reload > 0) --w.own.reload;
  stepShots(w);
  if (!w.own.playing) return;
  fly(w.own);
  wrap(w.own, w.width, w.height);
  applyAttitudeRules(w.own);
  // Being shot down here ends the game, yet the tick still rolls and steers.
  hitplane(w, out, shell);
  spawnroll(w, out);
  if (w.own.missiletime > 0) movemissile(w, out);
}

}  // namespace sim
