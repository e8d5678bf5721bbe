#pragma once
// Text for the canvas's TextOut: the canvas's default font, 8 points
// (11 pixels per em) regular, in Liberation Sans for "arial" and "MS Sans Serif".
#include <cstdint>
#include <string_view>

#include "platform/canvas/canvas.h"
#include "platform/sdl/font_cache.h"

namespace platform {

class TtfTextRenderer : public TextRenderer {
 public:
  static constexpr int32_t kDefaultFontPx = 11;

  // Throws FontError when the typeface is not installed.
  TtfTextRenderer() = default;

  void drawText(Bitmap& target, int32_t x, int32_t y, std::string_view text, TColor color) override;
  // Width and height of the text's cell, as drawText covers it.
  TPoint textExtent(std::string_view text) override;

 private:
  FontCache fonts_;
};

}  // namespace platform
