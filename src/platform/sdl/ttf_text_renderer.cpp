/*
 * Renders through the font cache at the default size, so drawText and textExtent work from the
 * same mask.
 */
#include "platform/sdl/ttf_text_renderer.h"

#include "platform/sdl/overlay_paint.h"

namespace platform {

void TtfTextRenderer::drawText(Bitmap& target, int32_t x, int32_t y, std::string_view text, TColor color) {
  // Empty text draws nothing.
  if (text.empty()) return;
  const auto mask = fonts_.text(text, false, kDefaultFontPx);
  overlay::drawMask(target, x, y, *mask, toPixel(color));
}

TPoint TtfTextRenderer::textExtent(std::string_view text) {
  const auto mask = fonts_.text(text, false, kDefaultFontPx);
  return {mask->width, mask->height};
}

}  // namespace platform
