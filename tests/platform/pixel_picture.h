#pragma once
// Small bitmaps shown as text, one character per pixel, so that a figure's
// footprint can be compared with a picture written in the test.
#include <initializer_list>
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

namespace pixel_picture {

// The untouched background, shown as '.'.
constexpr uint32_t kPaper = 0x00102030;

struct Ink {
  char symbol;
  platform::TColor color;
};

// Rows top to bottom, each ending in a newline, after a leading newline so
// that the expectation can be a raw string starting on its own line. Pixels
// of no listed ink show as '?'.
inline std::string picture(const platform::Bitmap& bitmap, std::initializer_list<Ink> inks) {
  std::string out = "\n";
  for (int32_t y = 0; y < bitmap.height(); ++y) {
    for (int32_t x = 0; x < bitmap.width(); ++x) {
      const uint32_t pixel = bitmap.pixel(x, y);
      char symbol = pixel == kPaper ? '.' : '?';
      for (const Ink& ink : inks)
        if (platform::toPixel(ink.color) == pixel) symbol = ink.symbol;
      out += symbol;
    }
    out += '\n';
  }
  return out;
}

}  // namespace pixel_picture
