#include "platform/sdl/screen_composer.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/caption_painter.h"
#include "platform/sdl/overlay_paint.h"

namespace platform {

namespace {

// The tooltip opens below the pointer's arrow.
constexpr int32_t kTooltipBelowPointer = 20;

}  // namespace

ScreenComposer::ScreenComposer(int32_t width, int32_t height, FontCache& fonts)
    : fonts_(fonts), frame_(width, height, overlay::kButtonFace), screen_(width, height, overlay::kButtonFace) {}

void ScreenComposer::setFrame(const Bitmap& frame) {
  labels_ = false;
  if (frame.width() == frame_.width() && frame.height() == frame_.height()) {
    frame_.pixels() = frame.pixels();
    return;
  }
  // A frame of another size is laid at the top-left; the rest keeps what it showed.
  const int32_t w = std::min(frame.width(), frame_.width());
  const int32_t h = std::min(frame.height(), frame_.height());
  for (int32_t y = 0; y < h; ++y) std::memcpy(frame_.row(y), frame.row(y), static_cast<std::size_t>(w) * 4);
}

const ErrorBoxLayout& ScreenComposer::errorBoxLayout(const ErrorBoxes& errors) {
  if (!errorLayout_ || laidOutMessage_ != errors.current()) {
    laidOutMessage_ = errors.current();
    const auto measure = [this](std::string_view s) { return fonts_.width(s, false, kWindowFontPx); };
    errorLayout_ = layoutErrorBox(laidOutMessage_, measure, fonts_.lineHeight(false, kWindowFontPx), screen_.width(),
                                  screen_.height());
  }
  return *errorLayout_;
}

const Bitmap& ScreenComposer::compose(const Form& form, const std::optional<Tooltip>& tooltip,
                                      const ErrorBoxes& errors) {
  screen_.pixels() = frame_.pixels();
  if (labels_) paintLabels(screen_, form.labels, fonts_);
  paintCaptions(screen_, form.captions, fonts_);
  if (tooltip) paintTooltip(*tooltip);
  if (errors.open()) paintErrorBox(screen_, errorBoxLayout(errors), form.Caption, fonts_);
  return screen_;
}

void ScreenComposer::paintTooltip(const Tooltip& tip) {
  const auto mask = fonts_.text(tip.text, false, kWindowFontPx);
  const int32_t w = mask->width + 6;
  const int32_t h = mask->height + 2;
  int32_t x = std::clamp(tip.pointer.X, 0, std::max(0, screen_.width() - w));
  int32_t y = tip.pointer.Y + kTooltipBelowPointer;
  if (y + h > screen_.height()) y = tip.pointer.Y - h - 2;
  const TRect box{x, y, x + w, y + h};
  overlay::fillRect(screen_, box, overlay::kInfoBack);
  overlay::frameRect(screen_, box, overlay::kBlack);
  overlay::drawMask(screen_, x + 3, y + 1, *mask, overlay::kBlack, box);
}

}  // namespace platform
