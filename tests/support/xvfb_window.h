#pragma once
// A window on a test's own X display, driven with xdotool and photographed
// with ImageMagick's import, as a player would see and use it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "xvfb_display.h"

namespace xvfb {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct RgbImage {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // row by row from the top
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes a binary PPM (P6, 8 or 16 bits a sample).
std::optional<RgbImage> decodePpm(const std::string& data);

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

class XWindow {
 public:
  // The first window whose name is exactly `name`, leaving out the windows
  // `known` by id, waiting up to `timeout` for it, or less once
  // `worthWaiting` says it will not come.
  static std::optional<XWindow> find(const XvfbDisplay& display, const std::string& name, milliseconds timeout,
                                     const std::function<bool()>& worthWaiting = {},
                                     const std::vector<std::string>& known = {});

  const std::string& id() const { return id_; }
  // Whether the window still exists.
  bool exists() const;
  std::optional<Geometry> geometry() const;
  // A left click at window-relative coordinates.
  bool click(int x, int y) const;
  // Moves the pointer to window-relative coordinates.
  bool moveTo(int x, int y) const;
  // Types text / presses a key (an X keysym name such as "Return") into the window.
  bool type(const std::string& text) const;
  bool key(const std::string& keysym) const;
  bool resize(int width, int height) const;
  // Puts the window's top-left corner at (x, y) on the screen.
  bool move(int x, int y) const;
  // Lays the window above every other.
  bool raise() const;
  std::optional<RgbImage> screenshot() const;

 private:
  XWindow(const XvfbDisplay& display, std::string id) : display_(&display), id_(std::move(id)) {}
  bool xdotool(std::vector<std::string> args, std::string* output = nullptr) const;

  const XvfbDisplay* display_;
  std::string id_;
};

}  // namespace xvfb
