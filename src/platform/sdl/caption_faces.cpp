/*
 * Draws caption controls into bitmaps of their own and keeps them. face() finds the slot's Entry,
 * growing entries_ as needed. It redraws through renderCaptionFace only when the slot was never
 * drawn or its stored Look differs from the caption now, and counts each redraw in renders_.
 * renderCaptionFace draws at the origin the same box, fill and centred wrapped text that
 * paintCaption draws on screen.
 */
#include "platform/sdl/caption_faces.h"

#include <algorithm>

#include "platform/sdl/overlay_paint.h"
#include "platform/sdl/text_wrap.h"

namespace platform {

Bitmap renderCaptionFace(const StaticText& caption, FontCache& fonts) {
  // Inverted bounds give an empty bitmap instead of a negative size.
  const int32_t width = std::max(caption.bounds.Right - caption.bounds.Left, 0);
  const int32_t height = std::max(caption.bounds.Bottom - caption.bounds.Top, 0);
  Bitmap face(width, height);
  const TRect box{0, 0, width, height};
  const TRect inner{1, 1, width - 1, height - 1};
  overlay::frameRect(face, box, overlay::kBlack);
  overlay::fillRect(face, inner, toPixel(caption.color));

  // Like the system's static text, a caption too wide for its box breaks at blanks.
  const auto measure = [&](std::string_view s) { return fonts.width(s, true, caption.fontPx); };
  const auto lines = wrapText(caption.caption, inner.Right - inner.Left, measure, false);
  const int32_t lineHeight = fonts.lineHeight(true, caption.fontPx);
  // Lines are centred vertically; when more lines than fit, the first starts above the inner top
  // and inner clips them.
  int32_t y = inner.Top + (inner.Bottom - inner.Top - lineHeight * static_cast<int32_t>(lines.size())) / 2;
  for (const std::string& line : lines) {
    const auto mask = fonts.text(line, true, caption.fontPx);
    const int32_t x = inner.Left + (inner.Right - inner.Left - mask->width) / 2;
    if (caption.enabled) {
      overlay::drawMask(face, x, y, *mask, toPixel(caption.textColor), inner);
    } else {
      overlay::drawMaskDisabled(face, x, y, *mask, inner);
    }
    y += lineHeight;
  }
  return face;
}

CaptionFaces::Look CaptionFaces::lookOf(const StaticText& c) {
  return {c.caption, c.color, c.textColor, c.fontPx, c.bounds.Right - c.bounds.Left, c.bounds.Bottom - c.bounds.Top,
          c.enabled};
}

// Compared field by field, so that a frame builds no key of its own.
bool CaptionFaces::shows(const Look& look, const StaticText& c) {
  return look.color == c.color && look.textColor == c.textColor && look.fontPx == c.fontPx &&
         look.width == c.bounds.Right - c.bounds.Left && look.height == c.bounds.Bottom - c.bounds.Top &&
         look.enabled == c.enabled && look.caption == c.caption;
}

const Bitmap& CaptionFaces::face(std::size_t slot, const StaticText& caption) {
  // Slots go by position, so a caption that moves to another slot is compared with that slot's old
  // look and redrawn if they differ.
  if (slot >= entries_.size()) entries_.resize(slot + 1);
  Entry& entry = entries_[slot];
  // visible and hint are not part of Look, since the face does not depend on them.
  if (!entry.drawn || !shows(entry.look, caption)) {
    entry.face = renderCaptionFace(caption, fonts_);
    entry.look = lookOf(caption);
    entry.drawn = true;
    ++renders_;
  }
  return entry.face;
}

}  // namespace platform
