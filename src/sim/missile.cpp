#include "sim/missile.h"

#include "net/messages.h"
#include "sim/angles.h"
#include "sim/muzzle.h"
#include "world/round.h"
#include "world/wrap32.h"

namespace sim {

namespace {

// The first roster slot (1-based) holding another plane; 0 if there is none.
int32_t firstOtherPlane(const world::World& w) {
  for (int32_t slot = 1; slot <= world::kRosterSlots; ++slot) {
    const int32_t id = w.planes[slot - 1].id;
    if (id != world::kFreeId && id != w.own.myid) return slot;
  }
  return 0;
}

// A missile with no target before has none now either: it keeps the old slot.
void launch(world::World& w) {
  world::OwnPlane& own = w.own;
  if (const int32_t slot = firstOtherPlane(w)) own.missiletarget = slot;
  const Point p = muzzlePoint(own, radians(own.heading));
  own.missilex = p.x;
  own.missiley = p.y;
}

// The target's roster entry, or null when its slot is free or none was chosen.
const world::TPlaneInfo* target(const world::World& w) {
  const int32_t slot = w.own.missiletarget;
  if (slot < 1 || slot > world::kRosterSlots) return nullptr;
  const world::TPlaneInfo& p = w.planes[slot - 1];
  return p.id == world::kFreeId ? nullptr : &p;
}

// Positions come from the network, so the gap is taken at full width.
int32_t homeIn(int32_t from, int32_t to) {
  const long double gap = static_cast<long double>(static_cast<int64_t>(to) - from);
  return world::add32(from, world::Round(gap / kMissileHoming));
}

}  // namespace

void movemissile(world::World& w, net::Sender& out) {
  world::OwnPlane& own = w.own;
  if (own.missiletime == kMissileSteps) launch(w);
  own.missiletime = world::sub32(own.missiletime, 1);
  const world::TPlaneInfo* t = target(w);
  if (t == nullptr) {
    own.missiletime = 0;
    return;
  }
  own.missilex = homeIn(own.missilex, t->x);
  own.missiley = homeIn(own.missiley, t->y);
  net::addshot(out, own.missilex, own.missiley, world::kMine, 0, 0, 0, own.myid);
}

}  // namespace sim
