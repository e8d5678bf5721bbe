#pragma once
// The player panel of one roster slot: the player's name, a health bar in the
// plane's colour inside a black frame, and the number of kills.
#include <cstdint>
#include <string_view>

#include "platform/canvas/canvas.h"

namespace render {

// slot is the roster slot 1..10; W x H is the playfield. Draws the frame with
// the pen the plane left (solid, width 1) and leaves a clear brush, the pen in
// the plane's colour and the font "arial".
void drawplaneinfo(platform::Canvas& c, platform::TColor colour, int slot, int32_t health, std::string_view name,
                   int32_t kills, int32_t W, int32_t H);

}  // namespace render
