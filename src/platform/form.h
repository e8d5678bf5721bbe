#pragma once
// The window as the game sees it, free of any toolkit: a fixed-size form with
// bordered caption controls, text labels, clocks, a key-press event and a
// frame to show. The window layer (platform/sdl) draws it and feeds it events;
// tests drive it directly with a virtual clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "platform/timers.h"

namespace platform {

// A caption control: a bordered box with centred bold text.
struct StaticText {
  std::string name;
  std::string caption;
  TRect bounds;  // client-area pixels, right and bottom exclusive
  TColor color = 0;
  TColor textColor = 0;
  int32_t fontPx = 11;
  bool visible = true;
  bool enabled = true;
  std::string hint;  // shown after the pointer rests on the control
  std::function<void()> OnClick;
};

// A text label in the window's font, drawn greyed out (disabled), only when the
// window itself repaints.
struct Label {
  std::string name;
  std::string caption;
  TPoint position;
};

class Form {
 public:
  virtual ~Form() = default;

  std::string Caption = "ZOOMARIKS";
  int32_t Width = 640;
  int32_t Height = 480;

  std::vector<std::unique_ptr<StaticText>> captions;
  std::vector<Label> labels;
  TimerSet timers;

  // The time base of every clock, in milliseconds; set by whoever runs the form.
  int64_t now = 0;

  // Events.
  virtual void FormCreate() {}
  virtual void FormPaint() {}
  virtual void FormClose() {}
  virtual void FormKeyPress(char) {}
  // One datagram arrived on the channel (at most 255 bytes are kept).
  virtual void UDP1DataReceived(std::string_view) {}

  // Shows a composed frame in the window; set by the window layer.
  std::function<void(const Bitmap&)> presentFrame;
  // Reports an error in a message box captioned with the application title
  // and on standard error; set by the window layer. The game goes on.
  std::function<void(const std::string&)> showError;

  void reportError(const std::string& message);
  StaticText& addCaption(StaticText control);
  StaticText* findCaption(std::string_view name);
};

}  // namespace platform
