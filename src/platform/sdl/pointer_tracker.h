#pragma once
// What the mouse does to the captions: a click goes to the caption where the
// button went down and came up again, and a pointer resting on a caption with
// a hint brings up the hint in a tooltip until the pointer leaves it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace platform {

using Captions = std::vector<std::unique_ptr<StaticText>>;

// Right and bottom edges are outside, as everywhere in the window.
inline bool containsPoint(const TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// The topmost caption at a point that takes the mouse (visible and enabled).
StaticText* captionAt(const Captions& captions, int32_t x, int32_t y);

struct Tooltip {
  std::string text;
  TPoint pointer;  // where the pointer was when it came up
};

class PointerTracker {
 public:
  static constexpr int64_t kHintDelayMs = 600;

  explicit PointerTracker(const Captions& captions) : captions_(captions) {}

  // Each returns true when the tooltip came or went.
  bool move(int32_t x, int32_t y, int64_t now);
  bool leave();
  // The second press of a double click is no click of its own, as with the
  // system's caption controls.
  bool press(int32_t x, int32_t y, bool doubleClick = false);
  // Brings up a due hint, or drops one whose caption has gone from under the pointer.
  bool update(int64_t now);

  // The caption clicked by this release, if any.
  StaticText* release(int32_t x, int32_t y);

  // When a hint falls due, or -1.
  int64_t hintDue() const { return hintDue_; }
  const std::optional<Tooltip>& tooltip() const { return tooltip_; }

 private:
  bool hover(StaticText* target, int64_t now);

  const Captions& captions_;
  std::optional<TPoint> pointer_;
  StaticText* hovered_ = nullptr;
  StaticText* pressed_ = nullptr;
  int64_t hintDue_ = -1;
  std::optional<Tooltip> tooltip_;
};

}  // namespace platform
