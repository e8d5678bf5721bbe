/*
 * Tracks which caption is under the pointer, which one took the press, and when a hint falls due.
 * move, leave and press report tooltip changes through hover. update, polled with the current
 * time, raises a hint once its delay has passed while the pointer still rests there. hovered_ and
 * pressed_ are raw pointers into the caption list, so they stay valid only while those captions
 * live.
 */
#include "platform/sdl/pointer_tracker.h"

namespace platform {

StaticText* captionAt(const Captions& captions, int32_t x, int32_t y) {
  // Back to front, since later captions are drawn over earlier ones.
  for (auto it = captions.rbegin(); it != captions.rend(); ++it) {
    StaticText& c = **it;
    if (c.visible && c.enabled && containsPoint(c.bounds, x, y)) return &c;
  }
  return nullptr;
}

bool PointerTracker::hover(StaticText* target, int64_t now) {
  // Staying on the same caption keeps its running delay and any open tooltip.
  if (target == hovered_) return false;
  hovered_ = target;
  hintDue_ = (target && !target->hint.empty()) ? now + kHintDelayMs : -1;
  const bool hadTip = tooltip_.has_value();
  tooltip_.reset();
  return hadTip;
}

bool PointerTracker::move(int32_t x, int32_t y, int64_t now) {
  pointer_ = TPoint{x, y};
  return hover(captionAt(captions_, x, y), now);
}

bool PointerTracker::leave() {
  pointer_.reset();
  // With a null target the due time becomes -1, so the time passed is never used.
  return hover(nullptr, 0);
}

bool PointerTracker::press(int32_t x, int32_t y, bool doubleClick) {
  pressed_ = doubleClick ? nullptr : captionAt(captions_, x, y);
  // A click puts the hint away until the pointer comes back.
  hintDue_ = -1;
  const bool hadTip = tooltip_.has_value();
  tooltip_.reset();
  return hadTip;
}

StaticText* PointerTracker::release(int32_t x, int32_t y) {
  StaticText* target = captionAt(captions_, x, y);
  // Only a release over the caption that took the press counts; the press of a double click left
  // pressed_ null, so it clicks nothing.
  StaticText* clicked = (target && target == pressed_) ? target : nullptr;
  pressed_ = nullptr;
  return clicked;
}

bool PointerTracker::update(int64_t now) {
  // Captions come and go under a resting pointer (a click hides them all).
  StaticText* under = pointer_ ? captionAt(captions_, pointer_->X, pointer_->Y) : nullptr;
  bool changed = hover(under, now);
  if (hintDue_ >= 0 && now >= hintDue_ && hovered_ && pointer_) {
    tooltip_ = Tooltip{hovered_->hint, *pointer_};
    hintDue_ = -1;
    changed = true;
  }
  return changed;
}

}  // namespace platform
