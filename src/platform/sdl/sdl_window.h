#pragma once
// One fixed-size SDL window drawn in software: a picture is copied to the
// window's surface, never through an accelerated renderer (on a machine
// without a graphics card that would start a software GL with its threads).
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

struct SDL_Window;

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
  // Copies the picture to the window; what lies outside either is left out.
  void present(const Bitmap& screen);
  // Undoes a maximise or resize; true when the window had to be put back.
  bool keepSize();
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

 private:
  SDL_Window* window_ = nullptr;
  int32_t width_, height_;
  bool shown_ = false;
};

}  // namespace platform
