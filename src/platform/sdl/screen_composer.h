#pragma once
// What the window shows: the last frame the game presented, copied once
// straight onto the screen (the window's own pixels), then the labels (only
// after the window repainted, until the next frame covers them), the
// captions, the tooltip and the open error box on top. What the overlays
// cover is kept aside, so they can change between frames.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "platform/form.h"
#include "platform/sdl/caption_faces.h"
#include "platform/sdl/error_boxes.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/pixel_view.h"
#include "platform/sdl/pointer_tracker.h"
#include "platform/sdl/saved_under.h"

namespace platform {

// Everything drawn over the frame.
struct Overlays {
  const Form& form;
  const std::optional<Tooltip>& tooltip;
  const ErrorBoxes& errors;
};

class ScreenComposer {
 public:
  // width x height: the window's client area, where error boxes are centred.
  ScreenComposer(int32_t width, int32_t height, FontCache& fonts);

  // A new frame, laid at the screen's top-left, with the overlays over it; it covers the labels.
  void showFrame(PixelView screen, const Bitmap& frame, const Overlays& overlays);
  void showLabels() { labels_ = true; }
  // The overlays laid afresh over the frame last shown.
  void refresh(PixelView screen, const Overlays& overlays);
  // The screen's pixels are new (the window made itself a new surface): no frame is on them.
  void screenReplaced();
  // Where the open error box lies.
  const ErrorBoxLayout& errorBoxLayout(const ErrorBoxes& errors);
  // How many caption faces have been drawn so far; frames alone draw none.
  int captionFacesDrawn() const { return captions_.renders(); }

 private:
  void drawOverlays(PixelView screen, const Overlays& overlays);
  void drawLabels(PixelView screen, const std::vector<Label>& labels);
  void drawCaptions(PixelView screen, const std::vector<std::unique_ptr<StaticText>>& captions);
  void drawTooltip(PixelView screen, const Tooltip& tip);
  void drawErrorBox(PixelView screen, const ErrorBoxes& errors, const std::string& title);

  FontCache& fonts_;
  int32_t width_, height_;
  CaptionFaces captions_;
  SavedUnder under_;
  bool holdsFrame_ = false;
  bool labels_ = false;
  std::string laidOutMessage_;
  std::optional<ErrorBoxLayout> errorLayout_;
  // The error box as last drawn, for the message and title it shows.
  Bitmap errorFace_;
  std::optional<std::string> errorFaceMessage_;
  std::string errorFaceTitle_;
};

}  // namespace platform
