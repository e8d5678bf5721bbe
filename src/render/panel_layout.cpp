#include "render/panel_layout.h"

#include "world/round.h"
#include "world/wrap32.h"

namespace render {
namespace {

using world::add32;
using world::sub32;

// The bar's end counts its proportion from the slot's left edge (i - 1) W / 10
// while the bar starts a tenth of a slot further right, so it reaches zero
// length at about a tenth of full health and turns into a stub below that.
int32_t barEnd(int slot, int32_t health, int32_t W) {
  return world::Round((slot - (1 - static_cast<long double>(health) / 99)) * W / 10);
}

}  // namespace

PanelLayout panelLayout(int slot, int32_t health, int32_t W, int32_t H) {
  const int32_t left = world::Round((slot - 0.9L) * W / 10);
  // The slot number times W is a 32-bit product before the real division.
  const int32_t right = world::Round(world::mul32(slot, W) / 10.0L);
  PanelLayout p{};
  p.frame = {sub32(left, 1), sub32(H, 49), add32(right, 1), sub32(H, 37)};
  p.hasBar = health > 0;
  if (p.hasBar) p.bar = {left, sub32(H, 48), barEnd(slot, health, W), sub32(H, 38)};
  p.namePos = {add32(left, 2), sub32(H, 61)};
  p.killsPos = {add32(left, 2), sub32(H, 39)};
  return p;
}

}  // namespace render
