#pragma once
// Composing one frame on the back buffer: the background, every live shot,
// then every plane of the roster each followed by its player panel. Showing
// the finished frame is the window's job.
#include "platform/canvas/canvas.h"
#include "render/plane_model.h"
#include "world/world.h"

namespace render {

// Plane and panel of every occupied roster slot, slot 1 first.
void drawplanes(platform::Canvas& c, const world::World& w, const PlaneModel& m);

// Background, shots, planes and panels; the tables are only read.
void composeFrame(platform::Canvas& backbuffer, const platform::Canvas& sky, const world::World& w,
                  const PlaneModel& m);

// The background copied over the whole back buffer.
void cleantimeTimer(platform::Canvas& backbuffer, const platform::Canvas& sky, const world::World& w);

}  // namespace render
