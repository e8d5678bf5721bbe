/*
 * Paints captions and labels straight onto a frame. A visible caption gets a black frame and a
 * filled inside. Its text is wrapped at blanks to the inner width, centred, and clipped to the
 * inside. Labels are drawn greyed out in the regular window font at their position, without a
 * clip.
 */
#include "platform/sdl/caption_painter.h"

#include "platform/sdl/overlay_paint.h"
#include "platform/sdl/text_wrap.h"

namespace platform {

void paintCaption(Bitmap& screen, const StaticText& caption, FontCache& fonts) {
  // A hidden caption leaves the frame untouched, its border included.
  if (!caption.visible) return;
  const TRect box = caption.bounds;
  const TRect inner{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1};
  overlay::frameRect(screen, box, overlay::kBlack);
  overlay::fillRect(screen, inner, toPixel(caption.color));

  // Like the system's static text, a caption too wide for its box breaks at blanks.
  const auto measure = [&](std::string_view s) { return fonts.width(s, true, caption.fontPx); };
  const auto lines = wrapText(caption.caption, inner.Right - inner.Left, measure, false);
  const int32_t lineHeight = fonts.lineHeight(true, caption.fontPx);
  // E.g. inner height 20, line height 14, one line: y = inner.Top + 3; the integer division drops
  // any odd pixel.
  int32_t y = inner.Top + (inner.Bottom - inner.Top - lineHeight * static_cast<int32_t>(lines.size())) / 2;
  for (const std::string& line : lines) {
    const auto mask = fonts.text(line, true, caption.fontPx);
    const int32_t x = inner.Left + (inner.Right - inner.Left - mask->width) / 2;
    if (caption.enabled) {
      overlay::drawMask(screen, x, y, *mask, toPixel(caption.textColor), inner);
    } else {
      overlay::drawMaskDisabled(screen, x, y, *mask, inner);
    }
    y += lineHeight;
  }
}

void paintCaptions(Bitmap& screen, const std::vector<std::unique_ptr<StaticText>>& captions, FontCache& fonts) {
  for (const auto& c : captions) paintCaption(screen, *c, fonts);
}

void paintLabels(Bitmap& screen, const std::vector<Label>& labels, FontCache& fonts) {
  for (const Label& l : labels)
    overlay::drawMaskDisabled(screen, l.position.X, l.position.Y, *fonts.text(l.caption, false, kWindowFontPx));
}

}  // namespace platform
