#pragma once
// The figure of one shot, chosen by its kind: bullet, mine, health pack,
// explosion, taunt, smoke or weapon crate; any other kind draws nothing.
#include "platform/canvas/canvas.h"
#include "world/world.h"

namespace render {

// The one line every taunt shot shows.
inline constexpr const char* kTauntCaption = "Catch me if you can!";

// Sets the pen style solid first, whatever the kind. Leaves the pen width at
// 1, the pen and brush colours of the figure, and after a taunt a clear brush
// and the font "arial".
void drawoneshot(platform::Canvas& c, const world::TShot& shot);

}  // namespace render
