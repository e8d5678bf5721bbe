#pragma once
// Where the player panel of a roster slot lies: its frame, its health bar and
// its two texts, placed by slot number along the bottom of the frame.
#include <cstdint>

#include "platform/canvas/canvas.h"

namespace render {

// Corners as given to Rectangle; text positions are top-left corners.
struct PanelLayout {
  platform::TRect frame;
  bool hasBar;  // only when health > 0
  platform::TRect bar;
  platform::TPoint namePos;
  platform::TPoint killsPos;
};

// slot is the roster slot 1..10; W x H is the playfield.
PanelLayout panelLayout(int slot, int32_t health, int32_t W, int32_t H);

}  // namespace render
