#include "render/frame.h"

#include "render/plane_drawing.h"
#include "render/player_panel.h"
#include "render/shot_sprites.h"

namespace render {
namespace {

// R serves as both source and destination of every copy; W and H are read
// afresh for every frame.
void copyBackground(platform::Canvas& backbuffer, const platform::Canvas& sky, const world::World& w) {
  const platform::TRect r{0, 0, w.width, w.height};
  backbuffer.CopyRect(r, sky, r);
}

}  // namespace

void drawplanes(platform::Canvas& c, const world::World& w, const PlaneModel& m) {
  for (int i = 1; i <= world::kRosterSlots; ++i) {
    const world::TPlaneInfo& p = w.planes[static_cast<std::size_t>(i - 1)];
    if (p.id == world::kFreeId) continue;
    drawoneplane(c, m, p.color, p.x, p.y, p.heading, p.roll, p.pitch);
    drawplaneinfo(c, p.color, i, p.health, p.name, p.kills, w.width, w.height);
  }
}

void composeFrame(platform::Canvas& backbuffer, const platform::Canvas& sky, const world::World& w,
                  const PlaneModel& m) {
  copyBackground(backbuffer, sky, w);
  // Slots with kinds that have no figure (the start-up placeholder) are
  // passed on as well and draw nothing.
  for (const world::TShot& shot : w.shots) {
    if (shot.kind != world::kFreeSlot) drawoneshot(backbuffer, shot);
  }
  drawplanes(backbuffer, w, m);
}

void cleantimeTimer(platform::Canvas& backbuffer, const platform::Canvas& sky, const world::World& w) {
  copyBackground(backbuffer, sky, w);
}

}  // namespace render
