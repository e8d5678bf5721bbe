/*
 * Scans a rectangle of a bitmap, clamped to the bitmap's size, and gathers the inclusive bounding
 * box and the count of the pixels a predicate accepts. The two helpers match either one exact
 * colour or anything other than a background colour.
 */
#pragma once
// Where pixels of one colour lie in a picture: their bounding box and count.
#include <algorithm>
#include <cstdint>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

namespace uitest {

struct PixelBox {
  // With no match the box stays inverted (left > right) and count is 0, so callers check count
  // first.
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;  // inclusive
  int64_t count = 0;
};

template <class Match>
PixelBox boxOf(const platform::Bitmap& b, platform::TRect area, Match match) {
  PixelBox box;
  // Right and Bottom of area are exclusive, and clamping makes rectangles as wide as the whole
  // 32-bit range scan only real pixels.
  for (int32_t y = std::max(area.Top, 0); y < std::min(area.Bottom, b.height()); ++y)
    for (int32_t x = std::max(area.Left, 0); x < std::min(area.Right, b.width()); ++x)
      if (match(b.pixel(x, y))) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
        ++box.count;
      }
  return box;
}

inline PixelBox boxOfColour(const platform::Bitmap& b, platform::TRect area, uint32_t rgb) {
  return boxOf(b, area, [rgb](uint32_t p) { return p == rgb; });
}

inline PixelBox boxOfChange(const platform::Bitmap& b, platform::TRect area, uint32_t background) {
  return boxOf(b, area, [background](uint32_t p) { return p != background; });
}

}  // namespace uitest
