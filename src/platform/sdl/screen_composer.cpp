/*
 * Composes the window's pixels. showFrame and refresh first undo the previous overlays, either by
 * restoring what SavedUnder kept or by dropping it when a full-size frame overwrites everything.
 * drawOverlays then paints labels, captions, tooltip and error box in that order, saving the patch
 * beneath each one before drawing it. holdsFrame_ records whether the screen holds a frame at all;
 * until it does, the screen is filled with button face. The error box layout and its rendered face
 * are cached and rebuilt only when the message or title changes.
 */
#include "platform/sdl/screen_composer.h"

#include <algorithm>

#include "platform/sdl/overlay_paint.h"

namespace platform {

namespace {

// The tooltip opens below the pointer's arrow.
constexpr int32_t kTooltipBelowPointer = 20;

TRect whole(PixelView screen) { return {0, 0, screen.width, screen.height}; }

}  // namespace

ScreenComposer::ScreenComposer(int32_t width, int32_t height, FontCache& fonts)
    : fonts_(fonts), width_(width), height_(height), captions_(fonts) {}

void ScreenComposer::showFrame(PixelView screen, const Bitmap& frame, const Overlays& overlays) {
  // Each new frame hides the labels until showLabels is called again.
  labels_ = false;
  // A frame at least as large as the screen overwrites every saved patch, so those are dropped
  // instead of restored.
  if (frame.width() >= screen.width && frame.height() >= screen.height) {
    under_.forget();  // the frame covers everything the overlays lay on
  } else if (holdsFrame_) {
    under_.restore(screen);  // a smaller frame: the rest keeps what it showed
  } else {
    // Nothing is saved to restore yet, so the area the frame leaves uncovered gets the dialog
    // background.
    overlay::fillRect(screen, whole(screen), overlay::kButtonFace);
  }
  overlay::blit(screen, 0, 0, frame);
  holdsFrame_ = true;
  drawOverlays(screen, overlays);
}

void ScreenComposer::refresh(PixelView screen, const Overlays& overlays) {
  if (holdsFrame_) {
    under_.restore(screen);
  } else {
    overlay::fillRect(screen, whole(screen), overlay::kButtonFace);
    holdsFrame_ = true;
  }
  drawOverlays(screen, overlays);
}

void ScreenComposer::screenReplaced() {
  holdsFrame_ = false;
  under_.forget();
}

const ErrorBoxLayout& ScreenComposer::errorBoxLayout(const ErrorBoxes& errors) {
  // Recomputed only when the current message differs from the one last laid out; the window size
  // it uses is fixed at construction.
  if (!errorLayout_ || laidOutMessage_ != errors.current()) {
    laidOutMessage_ = errors.current();
    const auto measure = [this](std::string_view s) { return fonts_.width(s, false, kWindowFontPx); };
    errorLayout_ = layoutErrorBox(laidOutMessage_, measure, fonts_.lineHeight(false, kWindowFontPx), width_, height_);
  }
  return *errorLayout_;
}

void ScreenComposer::drawOverlays(PixelView screen, const Overlays& overlays) {
  if (labels_) drawLabels(screen, overlays.form.labels);
  drawCaptions(screen, overlays.form.captions);
  if (overlays.tooltip) drawTooltip(screen, *overlays.tooltip);
  if (overlays.errors.open()) drawErrorBox(screen, overlays.errors, overlays.form.Caption);
}

void ScreenComposer::drawLabels(PixelView screen, const std::vector<Label>& labels) {
  for (const Label& l : labels) {
    const auto mask = fonts_.text(l.caption, false, kWindowFontPx);
    // Disabled text has a white copy one pixel down and right.
    const int32_t x = l.position.X, y = l.position.Y;
    // One extra pixel right and down for the white copy that disabled text adds.
    under_.save(screen, {x, y, x + mask->width + 1, y + mask->height + 1});
    overlay::drawMaskDisabled(screen, x, y, *mask);
  }
}

// In order, so a later caption lies over an earlier one.
void ScreenComposer::drawCaptions(PixelView screen, const std::vector<std::unique_ptr<StaticText>>& captions) {
  for (std::size_t slot = 0; slot < captions.size(); ++slot) {
    const StaticText& c = *captions[slot];
    if (!c.visible) continue;
    under_.save(screen, c.bounds);
    // The face bitmap is copied whole with its top-left at the caption's corner; blit trims any
    // part off the screen.
    overlay::blit(screen, c.bounds.Left, c.bounds.Top, captions_.face(slot, c));
  }
}

void ScreenComposer::drawTooltip(PixelView screen, const Tooltip& tip) {
  const auto mask = fonts_.text(tip.text, false, kWindowFontPx);
  // Three pixels of padding on each side and one above and below, with the frame on the outermost
  // pixel. A 40x13 mask gives a 46x15 box, clamped sideways into the screen; if it would run off
  // the bottom, it opens 2 pixels above the pointer instead.
  const int32_t w = mask->width + 6;
  const int32_t h = mask->height + 2;
  const int32_t x = std::clamp(tip.pointer.X, 0, std::max(0, screen.width - w));
  int32_t y = tip.pointer.Y + kTooltipBelowPointer;
  if (y + h > screen.height) y = tip.pointer.Y - h - 2;
  const TRect box{x, y, x + w, y + h};
  under_.save(screen, box);
  overlay::fillRect(screen, box, overlay::kInfoBack);
  overlay::frameRect(screen, box, overlay::kBlack);
  // The text is clipped to the box, so a mask too large for it cannot spill outside.
  overlay::drawMask(screen, x + 3, y + 1, *mask, overlay::kBlack, box);
}

void ScreenComposer::drawErrorBox(PixelView screen, const ErrorBoxes& errors, const std::string& title) {
  const ErrorBoxLayout& l = errorBoxLayout(errors);
  // errorFaceMessage_ is an optional, so the first call always renders a face whatever the message
  // is.
  if (errorFaceMessage_ != laidOutMessage_ || errorFaceTitle_ != title) {
    errorFace_ = errorBoxFace(l, title, fonts_);
    errorFaceMessage_ = laidOutMessage_;
    errorFaceTitle_ = title;
  }
  // Saved before the blit, so the next refresh can bring back the frame once the box is closed.
  under_.save(screen, l.box);
  overlay::blit(screen, l.box.Left, l.box.Top, errorFace_);
}

}  // namespace platform
