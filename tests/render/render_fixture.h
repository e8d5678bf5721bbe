#pragma once
// A 640 x 480 back buffer filled with a sky colour, and a text renderer that
// records what would be written, where, and with which font and brush.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"

namespace render_test {

// 0x00RRGGBB, a colour no figure uses.
inline constexpr uint32_t kSkyPixel = 0x3C78C8;

struct TextCall {
  int32_t x, y;
  std::string text;
  std::string font;
  platform::BrushStyle brush;
};

class RecordingText : public platform::TextRenderer {
 public:
  explicit RecordingText(const platform::Canvas& canvas) : canvas_(canvas) {}
  void drawText(platform::Bitmap&, int32_t x, int32_t y, std::string_view text, platform::TColor) override {
    calls.push_back({x, y, std::string(text), canvas_.fontName, canvas_.brush.style});
  }
  std::vector<TextCall> calls;

 private:
  const platform::Canvas& canvas_;
};

class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() { canvas.setTextRenderer(&text); }
  uint32_t at(int32_t x, int32_t y) const { return bitmap.pixel(x, y); }
  bool untouched() const {
    for (uint32_t p : bitmap.pixels())
      if (p != kSkyPixel) return false;
    return true;
  }

  platform::Bitmap bitmap{640, 480, kSkyPixel};
  platform::Canvas canvas{bitmap};
  RecordingText text{canvas};
};

}  // namespace render_test
