#pragma once
// A line of text rendered once as coverage (0 = none, 255 = full), to be
// laid over any picture in any colour.
#include <cstdint>
#include <vector>

namespace platform {

struct TextMask {
  int32_t width = 0;
  int32_t height = 0;             // the font's line height: the top of the row is the top of the text cell
  std::vector<uint8_t> coverage;  // width * height, row by row

  uint8_t at(int32_t x, int32_t y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace platform
