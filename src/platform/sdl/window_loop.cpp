/*
 * Runs the form on SDL. WindowLoop builds the window, composer, error boxes, pointer tracker and
 * event pump, and hooks the form's presentFrame and showError. It then loops: it waits for SDL
 * events until the next pump or tooltip deadline, handles a batch, turns the pump and redraws the
 * overlays when they are marked dirty. Frames the form presents go through showFrame; changes to
 * the overlays alone go through present. The datagram queue wakes the loop through a shared Wake
 * that pushes a registered SDL event, can outlive the loop, and is switched off before the loop
 * ends.
 */
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/event_pump.h"
#include "platform/sdl/error_boxes.h"
#include "platform/sdl/font_cache.h"
#include "platform/sdl/pointer_tracker.h"
#include "platform/sdl/screen_composer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window.h"

namespace platform {

namespace {

// Events handled before the clocks get their turn, so that a storm of mouse
// motion cannot hold them up.
constexpr int kEventsPerTurn = 500;

// The datagram reader's way to wake the loop: an SDL event, pushed only while
// SDL runs. Shared with the reader's callback, which may outlive the loop.
struct Wake {
  // The mutex keeps signal and deactivate apart, so no push can start on the reader thread once
  // deactivate has returned.
  std::mutex mutex;
  bool active = true;
  uint32_t eventType = 0;

  void signal() {
    std::lock_guard lock(mutex);
    if (!active) return;
    SDL_Event e{};
    e.type = eventType;
    SDL_PushEvent(&e);
  }
  void deactivate() {
    std::lock_guard lock(mutex);
    active = false;
  }
};

bool isLeftButton(const SDL_Event& e) { return e.button.button == SDL_BUTTON_LEFT; }

class WindowLoop {
 public:
  WindowLoop(Form& form, ArrivalQueue* arrivals, const WindowOptions& options)
      : form_(form),
        arrivals_(arrivals),
        window_(form.Caption, options.position, form.Width, form.Height, options.icon),
        composer_(form.Width, form.Height, fonts_),
        pointer_(form.captions),
        pump_(form, arrivals),
        clock_(form.now),
        wake_(std::make_shared<Wake>()) {
    const uint32_t wakeType = SDL_RegisterEvents(1);
    // SDL_RegisterEvents returns (Uint32)-1 when no user event numbers are left. SDL_USEREVENT is
    // used then, which handle ignores like any other wake-up.
    wake_->eventType = wakeType == static_cast<uint32_t>(-1) ? static_cast<uint32_t>(SDL_USEREVENT) : wakeType;
    installHooks();
  }
  ~WindowLoop() { removeHooks(); }
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  int run();

 private:
  void installHooks();
  void removeHooks();
  void call(const std::function<void()>& handler) { runHandler(form_, clock_.now(), handler); }
  void waitAndHandleEvents();
  void handle(const SDL_Event& e);
  void onWindowEvent(const SDL_WindowEvent& e);
  void onButtonDown(const SDL_Event& e);
  void onButtonUp(const SDL_Event& e);
  void onKeyDown(const SDL_Event& e);
  void onText(const SDL_Event& e);
  void close();
  void repaint();
  void showFrame(const Bitmap& frame);
  void present();
  Overlays overlays() const { return {form_, pointer_.tooltip(), errors_}; }

  Form& form_;
  ArrivalQueue* arrivals_;
  FontCache fonts_;  // first: a missing typeface stops us before any window opens
  SdlWindow window_;
  ScreenComposer composer_;
  ErrorBoxes errors_;
  PointerTracker pointer_;
  EventPump pump_;
  LoopClock clock_;
  std::shared_ptr<Wake> wake_;
  bool okPressed_ = false;
  bool dirty_ = false;
  bool closed_ = false;
};

void WindowLoop::installHooks() {
  form_.presentFrame = [this](const Bitmap& frame) { showFrame(frame); };
  form_.showError = [this](const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", form_.Caption.c_str(), message.c_str());
    errors_.push(message);
    dirty_ = true;
  };
  // The callback holds its own shared_ptr, so a signal that comes after the loop is gone still
  // finds a live Wake, only an inactive one.
  if (arrivals_) arrivals_->onFirstPush = [wake = wake_] { wake->signal(); };
}

void WindowLoop::removeHooks() {
  // Runs at the end of run and again from the destructor, which also covers an exception leaving
  // run; each step is harmless when repeated.
  wake_->deactivate();
  form_.presentFrame = nullptr;
  form_.showError = nullptr;
}

int WindowLoop::run() {
  call([this] { form_.FormCreate(); });
  window_.show();
  repaint();
  while (!closed_) {
    waitAndHandleEvents();
    // Once FormClose has run, no further pump turn follows, so no handler comes after it.
    if (closed_) break;
    const int64_t now = clock_.now();
    pump_.turn(now);
    if (pointer_.update(now)) dirty_ = true;
    if (dirty_) present();
  }
  removeHooks();
  return 0;
}

void WindowLoop::waitAndHandleEvents() {
  const int64_t now = clock_.now();
  int64_t wait = pump_.waitMs(now);
  if (pointer_.hintDue() >= 0) {
    // Example: the pump waits 40 ms and the hint is due in 15 ms, so the wait is 15. With no pump
    // deadline (-1) it is also 15. A hint already due gives 0, a plain poll.
    const int64_t hint = std::max<int64_t>(pointer_.hintDue() - now, 0);
    wait = wait < 0 ? hint : std::min(wait, hint);
  }
  SDL_Event e;
  const int got =
      wait < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, static_cast<int>(std::min<int64_t>(wait, INT_MAX)));
  if (!got) return;
  handle(e);
  // n counts the first event too, so at most kEventsPerTurn are handled per turn; the batch stops
  // at once after a close.
  for (int n = 1; n < kEventsPerTurn && !closed_ && SDL_PollEvent(&e); ++n) handle(e);
}

void WindowLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      close();
      break;
    case SDL_WINDOWEVENT:
      onWindowEvent(e.window);
      break;
    case SDL_MOUSEMOTION:
      // Motion is ignored while an error box is open, so the pointer tracker sees no movement
      // behind the box.
      if (!errors_.open() && pointer_.move(e.motion.x, e.motion.y, clock_.now())) dirty_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      onButtonDown(e);
      break;
    case SDL_MOUSEBUTTONUP:
      onButtonUp(e);
      break;
    case SDL_KEYDOWN:
      onKeyDown(e);
      break;
    case SDL_TEXTINPUT:
      onText(e);
      break;
    default:
      break;  // the datagram wake-up: the next turn delivers them
  }
}

void WindowLoop::onWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      repaint();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // The size is fixed: put it back, and repaint as a resize does.
      window_.keepSize();
      call([this] { form_.FormPaint(); });
      present();
      break;
    case SDL_WINDOWEVENT_LEAVE:
      if (pointer_.leave()) dirty_ = true;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      close();
      break;
    default:
      break;
  }
}

void WindowLoop::onButtonDown(const SDL_Event& e) {
  if (!isLeftButton(e)) return;
  if (errors_.open()) {
    // OK counts only when both the press and the release fall on its button; okPressed_ remembers
    // whether the press began there.
    okPressed_ = containsPoint(composer_.errorBoxLayout(errors_).okButton, e.button.x, e.button.y);
    return;
  }
  // Every even click count is a double click: 2 and 4 are double, 1 and 3 single.
  if (pointer_.press(e.button.x, e.button.y, e.button.clicks % 2 == 0)) dirty_ = true;
}

void WindowLoop::onButtonUp(const SDL_Event& e) {
  if (!isLeftButton(e)) return;
  if (errors_.open()) {
    if (okPressed_ && containsPoint(composer_.errorBoxLayout(errors_).okButton, e.button.x, e.button.y)) {
      errors_.dismiss();
      dirty_ = true;
    }
    okPressed_ = false;
    return;
  }
  if (StaticText* clicked = pointer_.release(e.button.x, e.button.y)) {
    // The handler runs through a copy, so it keeps running even if it reassigns the caption's
    // OnClick.
    const std::function<void()> onClick = clicked->OnClick;
    if (onClick) call(onClick);
    dirty_ = true;
  }
}

void WindowLoop::onKeyDown(const SDL_Event& e) {
  // A held key closes one box, not every box behind it.
  if (!errors_.open() || e.key.repeat) return;
  switch (e.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
      errors_.dismiss();
      okPressed_ = false;
      dirty_ = true;
      break;
    default:
      break;
  }
}

void WindowLoop::onText(const SDL_Event& e) {
  // Keys typed while an error box is open belong to the box.
  if (errors_.open()) return;
  // Each byte becomes one FormKeyPress, so a two-byte UTF-8 character arrives as two calls. A
  // handler that closes the window stops the rest.
  for (const char* p = e.text.text; *p != '\0' && !closed_; ++p) {
    const char key = *p;
    call([this, key] { form_.FormKeyPress(key); });
  }
}

void WindowLoop::close() {
  // SDL_QUIT and the close window event can both arrive; FormClose still runs only once.
  if (closed_) return;
  call([this] { form_.FormClose(); });
  closed_ = true;
}

void WindowLoop::repaint() {
  call([this] { form_.FormPaint(); });
  composer_.showLabels();
  present();
}

// A frame goes straight onto the window's pixels, the overlays over it.
void WindowLoop::showFrame(const Bitmap& frame) {
  // Composing a frame redraws the overlays as well, which covers any pending overlay change. While
  // the window is hidden the surface is drawn, but update shows nothing.
  dirty_ = false;
  if (closed_) return;
  const auto screen = window_.screen();
  if (!screen) return;
  // The composer learns that these pixels hold nothing it drew before.
  if (screen->replaced) composer_.screenReplaced();
  composer_.showFrame(screen->pixels, frame, overlays());
  window_.update();
}

// The overlays changed between frames.
void WindowLoop::present() {
  dirty_ = false;
  if (!window_.shown() || closed_) return;
  const auto screen = window_.screen();
  if (!screen) return;
  if (screen->replaced) composer_.screenReplaced();
  composer_.refresh(screen->pixels, overlays());
  window_.update();
}

}  // namespace

void requestClose() {
  // Without SDL's events subsystem no window runs, so nothing is pushed.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

int runWindow(Form& form, ArrivalQueue* arrivals, const WindowOptions& options) {
  WindowLoop loop(form, arrivals, options);
  return loop.run();
}

}  // namespace platform
