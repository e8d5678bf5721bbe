#pragma once
// The window's caption controls and labels, drawn over a frame: a caption is
// a box with a one-pixel black border, filled with its colour, its text
// centred in bold; a disabled one shows its text greyed out, a hidden one
// nothing. Labels are the window's font, greyed out as disabled text.
#include <memory>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "platform/form.h"
#include "platform/sdl/font_cache.h"

namespace platform {

void paintCaption(Bitmap& screen, const StaticText& caption, FontCache& fonts);
// In order, so a later caption lies over an earlier one.
void paintCaptions(Bitmap& screen, const std::vector<std::unique_ptr<StaticText>>& captions, FontCache& fonts);
void paintLabels(Bitmap& screen, const std::vector<Label>& labels, FontCache& fonts);

inline constexpr int32_t kWindowFontPx = 11;

}  // namespace platform
