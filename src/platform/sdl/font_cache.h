#pragma once
// The typefaces on screen, opened once per (weight, pixel size), and every
// line of text rendered once: frames repeat the same few texts 20 times a
// second. Sizes are pixels per em, the character height a window font gives.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/sdl/text_mask.h"

namespace platform {

// The window's own font (labels, hints, message boxes), in pixels per em.
inline constexpr int32_t kWindowFontPx = 11;

class FontCache {
 public:
  // Throws FontError when the typeface is not installed.
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  std::shared_ptr<const TextMask> text(std::string_view text, bool bold, int32_t px);
  int32_t width(std::string_view text, bool bold, int32_t px);
  int32_t lineHeight(bool bold, int32_t px);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
