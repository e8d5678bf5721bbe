#include "platform/sdl/saved_under.h"

#include <cstring>

#include "platform/sdl/overlay_paint.h"

namespace platform {

void SavedUnder::save(PixelView screen, TRect r) {
  const TRect c = overlay::clipToTarget(screen, r);
  if (c.Right <= c.Left || c.Bottom <= c.Top) return;
  const auto width = static_cast<std::size_t>(c.Right - c.Left);
  const std::size_t offset = used_;
  used_ += width * static_cast<std::size_t>(c.Bottom - c.Top);
  // Grown only: the next frame keeps about as much again, so nothing is freed or zeroed between.
  if (pixels_.size() < used_) pixels_.resize(used_);
  uint32_t* to = pixels_.data() + offset;
  for (int32_t y = c.Top; y < c.Bottom; ++y, to += width)
    std::memcpy(to, screen.row(y) + c.Left, width * sizeof(uint32_t));
  patches_.push_back({c, offset});
}

void SavedUnder::restore(PixelView screen) {
  // Newest first: where overlays overlap, the oldest patch holds the frame.
  for (auto p = patches_.rbegin(); p != patches_.rend(); ++p) {
    const TRect fits = overlay::clipToTarget(screen, p->rect);
    if (fits.Left != p->rect.Left || fits.Top != p->rect.Top || fits.Right != p->rect.Right ||
        fits.Bottom != p->rect.Bottom)
      continue;  // kept from a screen of another size
    const auto width = static_cast<std::size_t>(p->rect.Right - p->rect.Left);
    const uint32_t* from = pixels_.data() + p->offset;
    for (int32_t y = p->rect.Top; y < p->rect.Bottom; ++y, from += width)
      std::memcpy(screen.row(y) + p->rect.Left, from, width * sizeof(uint32_t));
  }
  forget();
}

void SavedUnder::forget() {
  patches_.clear();
  used_ = 0;
}

}  // namespace platform
