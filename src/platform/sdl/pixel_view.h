#pragma once
// Pixels seen in place, 0x00RRGGBB words row by row: an off-screen bitmap or
// the window's own surface, whose rows may lie further apart than its width.
#include <cstddef>
#include <cstdint>

#include "platform/canvas/bitmap.h"

namespace platform {

struct PixelView {
  uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  std::ptrdiff_t pitch = 0;  // from one row to the next, in pixels

  PixelView() = default;
  PixelView(uint32_t* first, int32_t w, int32_t h, std::ptrdiff_t pitchPixels)
      : pixels(first), width(w), height(h), pitch(pitchPixels) {}
  // Every bitmap is a view of itself, so overlays draw on either alike.
  PixelView(Bitmap& b) : pixels(b.pixels().data()), width(b.width()), height(b.height()), pitch(b.width()) {}

  uint32_t* row(int32_t y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
  uint32_t pixel(int32_t x, int32_t y) const { return row(y)[x]; }
};

}  // namespace platform
