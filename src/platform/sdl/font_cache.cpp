#include "platform/sdl/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/sdl/display_text.h"
#include "platform/sdl/font_files.h"

namespace platform {

namespace {

// Enough for every text a few screens show; past it the cache starts afresh.
constexpr std::size_t kMaxCachedTexts = 1024;

int32_t clampPx(int32_t px) { return std::clamp<int32_t>(px, 1, 512); }

// Up to this size texts are drawn unsmoothed, as the small window fonts of
// the game's time were; smoothing would only blur their one-pixel stems.
constexpr int32_t kLargestUnsmoothedPx = 14;

// Coverage of a smoothed (32-bit, alpha) or unsmoothed (8-bit, index 0 is
// the background) rendering.
uint8_t coverageAt(const SDL_Surface* rendered, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(rendered->pixels) + static_cast<std::ptrdiff_t>(y) * rendered->pitch;
  if (rendered->format->BytesPerPixel == 1) return row[x] != 0 ? 255 : 0;
  uint8_t r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], rendered->format, &r, &g, &b, &a);
  return a;
}

std::shared_ptr<const TextMask> maskOf(SDL_Surface* rendered) {
  auto mask = std::make_shared<TextMask>();
  mask->width = rendered->w;
  mask->height = rendered->h;
  mask->coverage.resize(static_cast<std::size_t>(rendered->w) * rendered->h);
  SDL_LockSurface(rendered);
  for (int y = 0; y < rendered->h; ++y)
    for (int x = 0; x < rendered->w; ++x)
      mask->coverage[static_cast<std::size_t>(y) * rendered->w + x] = coverageAt(rendered, x, y);
  SDL_UnlockSurface(rendered);
  mask->indexRuns();
  return mask;
}

}  // namespace

struct FontCache::Impl {
  std::filesystem::path regularFile = findSansFont(false);
  std::filesystem::path boldFile = findSansFont(true);
  std::map<std::pair<bool, int32_t>, TTF_Font*> fonts;
  std::unordered_map<std::string, std::shared_ptr<const TextMask>> texts;
  std::string lookupKey;  // built afresh for every lookup, its room kept

  TTF_Font* font(bool bold, int32_t px) {
    auto& slot = fonts[{bold, px}];
    if (!slot) {
      const std::string file = (bold ? boldFile : regularFile).string();
      slot = TTF_OpenFont(file.c_str(), px);
      if (!slot) throw FontError("cannot open the font " + file + ": " + TTF_GetError());
      // Hinted as for a monochrome screen, stems fall on whole pixels.
      TTF_SetFontHinting(slot, TTF_HINTING_MONO);
    }
    return slot;
  }

  std::shared_ptr<const TextMask> render(const std::string& text, bool bold, int32_t px) {
    TTF_Font* f = font(bold, px);
    if (text.empty()) {
      auto empty = std::make_shared<TextMask>();
      empty->height = TTF_FontHeight(f);
      return empty;
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = px <= kLargestUnsmoothedPx ? TTF_RenderUTF8_Solid(f, text.c_str(), white)
                                                       : TTF_RenderUTF8_Blended(f, text.c_str(), white);
    if (!rendered) throw FontError(std::string("cannot draw text: ") + TTF_GetError());
    auto mask = maskOf(rendered);
    SDL_FreeSurface(rendered);
    return mask;
  }

  ~Impl() {
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
  }
};

FontCache::FontCache() {
  if (TTF_Init() != 0) throw FontError(std::string("cannot start the font renderer: ") + TTF_GetError());
  try {
    impl_ = std::make_unique<Impl>();
  } catch (...) {
    TTF_Quit();
    throw;
  }
}

FontCache::~FontCache() {
  impl_.reset();
  TTF_Quit();
}

std::shared_ptr<const TextMask> FontCache::text(std::string_view text, bool bold, int32_t px) {
  px = clampPx(px);
  // Keyed by the bytes as given; a frame looks up dozens of texts, so the
  // key is built in place and the text made displayable only when new.
  std::string& key = impl_->lookupKey;
  key.assign({static_cast<char>(px >> 8), static_cast<char>(px & 0xFF), bold ? 'b' : 'r'});
  key.append(text);
  if (auto it = impl_->texts.find(key); it != impl_->texts.end()) return it->second;
  if (impl_->texts.size() >= kMaxCachedTexts) impl_->texts.clear();
  auto mask = impl_->render(toDisplayUtf8(text), bold, px);
  impl_->texts.emplace(key, mask);
  return mask;
}

int32_t FontCache::width(std::string_view text, bool bold, int32_t px) {
  const std::string shown = toDisplayUtf8(text);
  int w = 0, h = 0;
  if (shown.empty() || TTF_SizeUTF8(impl_->font(bold, clampPx(px)), shown.c_str(), &w, &h) != 0) return 0;
  return w;
}

int32_t FontCache::lineHeight(bool bold, int32_t px) { return TTF_FontHeight(impl_->font(bold, clampPx(px))); }

}  // namespace platform
