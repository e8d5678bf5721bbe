#pragma once
// What the window shows: the last frame the game presented, then the labels
// (only after the window repainted, until the next frame covers them), the
// captions, the tooltip and the open error box on top. Keeping a copy of the
// frame lets the overlays change between frames.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/form.h"
#include "platform/sdl/error_boxes.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/pointer_tracker.h"

namespace platform {

class ScreenComposer {
 public:
  ScreenComposer(int32_t width, int32_t height, FontCache& fonts);

  // A new frame; it covers the labels.
  void setFrame(const Bitmap& frame);
  void showLabels() { labels_ = true; }
  const Bitmap& compose(const Form& form, const std::optional<Tooltip>& tooltip, const ErrorBoxes& errors);
  // Where the open error box lies (layout of the box compose last drew).
  const ErrorBoxLayout& errorBoxLayout(const ErrorBoxes& errors);

 private:
  void paintTooltip(const Tooltip& tip);

  FontCache& fonts_;
  Bitmap frame_;
  Bitmap screen_;
  bool labels_ = false;
  std::string laidOutMessage_;
  std::optional<ErrorBoxLayout> errorLayout_;
};

}  // namespace platform
