#pragma once
// The error message boxes: each reported error waits its turn and is shown
// centred in the window (title bar, error icon, the wrapped message and an
// OK button) until the player closes it. Unlike a system message box it never
// stops the loop: clocks, frames and datagrams go on behind it.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/text_wrap.h"

namespace platform {

class ErrorBoxes {
 public:
  // A handler failing on every tick would otherwise queue boxes without end.
  static constexpr std::size_t kMaxWaiting = 50;

  void push(std::string message);
  bool open() const { return !boxes_.empty(); }
  const std::string& current() const { return boxes_.front(); }
  void dismiss();
  std::size_t count() const { return boxes_.size(); }

 private:
  std::deque<std::string> boxes_;
};

struct ErrorBoxLayout {
  TRect box;
  TRect titleBar;
  TRect icon;   // 32 x 32
  TPoint text;  // top-left of the first line
  TRect okButton;
  std::vector<std::string> lines;
  int32_t lineHeight = 0;
};

ErrorBoxLayout layoutErrorBox(std::string_view message, const TextMeasure& measure, int32_t lineHeight,
                              int32_t clientWidth, int32_t clientHeight);

// The whole box drawn into a picture of its size, to be laid at layout.box's top-left.
Bitmap errorBoxFace(const ErrorBoxLayout& layout, std::string_view title, FontCache& fonts);

}  // namespace platform
