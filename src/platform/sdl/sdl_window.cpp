#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <string>

#include "platform/sdl/window.h"

// SDL loads libdbus, which leaks a buffer at start-up on a desktop without a
// session bus. The leak checker of a sanitised build asks for these; without
// them every such run would end in a failure that is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace platform {

namespace {

// When no desktop answers, SDL falls back to drivers that draw into memory:
// the game would then run with nobody able to see it. Those drivers are
// fine only when asked for by name.
bool onInvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_getenv("SDL_VIDEODRIVER") != nullptr) return false;
  const std::string name(driver);
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

std::string displayName() {
  const char* display = SDL_getenv("DISPLAY");
  return display ? std::string(" \"") + display + "\"" : std::string();
}

void setHints() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click that activates the window still counts as a click, as on the
  // desktop the game came from.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Two presses make a double click only at the same spot, as on that desktop
  // (SDL's own radius would join clicks on two neighbouring captions).
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
}

// Starts SDL's video on a desktop the player can see.
void startVisibleVideo() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("cannot open the display: ") + SDL_GetError());
  if (!onInvisibleDriver()) return;
  // An X server that has only just started sometimes turns the first
  // attempt down; one more, by name, also tells why it failed.
  SDL_VideoQuit();
  if (SDL_VideoInit("x11") != 0) {
    const std::string why = SDL_GetError();
    SDL_Quit();
    throw WindowError("cannot open the display" + displayName() + ": " + why);
  }
}

// Pictures are 0x00RRGGBB words, which SDL calls RGB888 (XRGB8888): a
// surface laid out so takes them as they are.
bool drawableInPlace(const SDL_Surface* surface) {
  return surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch % 4 == 0;
}

void setIcon(SDL_Window* window, const std::filesystem::path& icon) {
  std::error_code ec;
  if (icon.empty() || !std::filesystem::is_regular_file(icon, ec)) return;
  if (SDL_Surface* picture = SDL_LoadBMP(icon.string().c_str())) {
    SDL_SetWindowIcon(window, picture);
    SDL_FreeSurface(picture);
  }
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, TPoint position, int32_t width, int32_t height,
                     const std::filesystem::path& icon)
    : width_(width), height_(height) {
  setHints();
  startVisibleVideo();
  window_ = SDL_CreateWindow(title.c_str(), position.X, position.Y, width, height, SDL_WINDOW_HIDDEN);
  if (!window_) {
    const std::string why = SDL_GetError();
    SDL_Quit();
    throw WindowError("cannot create the window: " + why);
  }
  setIcon(window_, icon);
  SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
  SDL_StopTextInput();
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::show() {
  SDL_ShowWindow(window_);
  shown_ = true;
}

std::optional<SdlWindow::Screen> SdlWindow::screen() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  const bool newSurface = surface != surface_ || surface->pixels != surfacePixels_;
  surface_ = surface;
  surfacePixels_ = surface->pixels;
  if (drawableInPlace(surface)) {
    const bool replaced = newSurface || staged_;
    if (staged_) staging_ = Bitmap();
    staged_ = false;
    return Screen{PixelView(static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4),
                  replaced};
  }
  const bool newStaging = !staged_ || staging_.width() != surface->w || staging_.height() != surface->h;
  if (newStaging) staging_ = Bitmap(surface->w, surface->h);
  staged_ = true;
  return Screen{PixelView(staging_), newStaging};
}

void SdlWindow::update() {
  // A surface replaced since screen() handed it out shows at the next picture.
  if (!shown_ || !surface_ || SDL_GetWindowSurface(window_) != surface_) return;
  if (staged_ &&
      SDL_ConvertPixels(staging_.width(), staging_.height(), SDL_PIXELFORMAT_RGB888, staging_.pixels().data(),
                        staging_.width() * 4, surface_->format->format, surface_->pixels, surface_->pitch) != 0)
    return;
  SDL_UpdateWindowSurface(window_);
}

bool SdlWindow::keepSize() {
  bool changed = false;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) {
    SDL_RestoreWindow(window_);
    changed = true;
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w != width_ || h != height_) {
    SDL_SetWindowSize(window_, width_, height_);
    changed = true;
  }
  return changed;
}

}  // namespace platform
