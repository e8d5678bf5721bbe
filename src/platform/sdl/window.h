#pragma once
// The game's window on the desktop: shows the form's frames and captions,
// and turns clocks, datagrams, keys, clicks, repaints and closing into the
// form's events, one at a time on the calling thread.
#include <filesystem>
#include <stdexcept>

#include "platform/arrival_queue.h"
#include "platform/canvas/canvas.h"
#include "platform/form.h"

namespace platform {

struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  TPoint position{194, 119};   // of the window's top-left corner on the screen
  std::filesystem::path icon;  // a BMP picture; none or a missing file: the desktop's default
};

// Opens the window (form.Caption, client area form.Width x form.Height, fixed
// size), sets form.presentFrame and form.showError, runs FormCreate, shows
// the window and delivers events until it is closed; FormClose is the last
// handler. arrivals->onFirstPush is set before FormCreate, so the datagram
// reader must start in FormCreate or later. Returns 0 when the window was
// closed; throws WindowError or FontError when it cannot open.
int runWindow(Form& form, ArrivalQueue* arrivals, const WindowOptions& options = {});

// Asks the running window to close, as the player's close button does;
// callable from any thread. Does nothing when no window runs.
void requestClose();

}  // namespace platform
