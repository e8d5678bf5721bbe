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

  // The covered stretches of every row, found once when the text is made so
  // that drawing it never looks at the blank pixels between letters: row y's
  // stretches are runs[rowRuns[y]] up to runs[rowRuns[y + 1]]. Empty until
  // indexRuns() has run.
  struct Run {
    int32_t start, end;  // columns, end exclusive
  };
  std::vector<Run> runs;
  std::vector<uint32_t> rowRuns;

  uint8_t at(int32_t x, int32_t y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
  bool indexed() const { return rowRuns.size() == static_cast<std::size_t>(height) + 1; }

  void indexRuns() {
    runs.clear();
    rowRuns.assign(1, 0);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width;) {
        if (at(x, y) == 0) {
          ++x;
          continue;
        }
        const int32_t start = x;
        while (x < width && at(x, y) != 0) ++x;
        runs.push_back({start, x});
      }
      rowRuns.push_back(static_cast<uint32_t>(runs.size()));
    }
  }
};

}  // namespace platform
