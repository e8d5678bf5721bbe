#pragma once
// One fixed-size SDL window drawn in software: pictures are drawn straight
// onto the window's surface, never through an accelerated renderer (on a
// machine without a graphics card that would start a software GL with its
// threads).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "platform/sdl/pixel_view.h"

struct SDL_Window;
struct SDL_Surface;

namespace platform {

class SdlWindow {
 public:
  // Starts SDL's video and creates the window hidden. Throws WindowError.
  SdlWindow(const std::string& title, TPoint position, int32_t width, int32_t height,
            const std::filesystem::path& icon);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void show();
  bool shown() const { return shown_; }

  struct Screen {
    PixelView pixels;
    bool replaced;  // not the pixels drawn on last time: nothing drawn before is on them
  };
  // The pixels on which to draw the window's next picture, 0x00RRGGBB: the
  // window's own surface when it lays its pixels out so, else a picture of
  // the surface's size, converted when shown. None without a surface.
  std::optional<Screen> screen();
  // Shows what was drawn on the screen; nothing while the window is hidden.
  void update();
  // Undoes a maximise or resize; true when the window had to be put back.
  bool keepSize();
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

 private:
  SDL_Window* window_ = nullptr;
  int32_t width_, height_;
  bool shown_ = false;
  // The surface last handed out, to tell when SDL has made a new one.
  SDL_Surface* surface_ = nullptr;
  void* surfacePixels_ = nullptr;
  // Where pictures are drawn for a surface of another pixel layout.
  Bitmap staging_;
  bool staged_ = false;
};

}  // namespace platform
