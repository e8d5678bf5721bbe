#pragma once
// The main window: owns the world tables, both bitmaps, the captions and the
// five clocks, and turns every event into a call of the game's rules. Every
// handler runs on the user-interface thread, one at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "app/environment.h"
#include "net/channel.h"
#include "net/malformed_reporter.h"
#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "platform/form.h"
#include "render/frame.h"
#include "render/plane_model.h"
#include "sim/game_shell.h"
#include "world/world.h"

namespace app {

// Counters behind the once-a-second statistics line.
struct Activity {
  uint64_t framesComposed = 0;
  uint64_t worldTicks = 0;
  uint64_t datagramsHandled = 0;
  uint64_t malformed = 0;
};

class TForm2 : public platform::Form, public sim::GameShell {
 public:
  TForm2(Environment env, net::Channel& udp);

  // Window events.
  void FormCreate() override;
  void FormPaint() override;
  void FormClose() override;
  void FormKeyPress(char key) override;
  void UDP1DataReceived(std::string_view datagram) override;

  // Caption clicks.
  void StaticText1Click();
  void StaticText2Click();
  void StaticText3Click();

  // Clock handlers.
  void movetimerTimer();
  void painttimerTimer();
  void cleantimeTimer();
  void broadcasttimerTimer();
  void secondaryBroadcastTimer();

  void creatplane();
  void endgame() override;
  void updatescreen();

  // The canvas draws its texts with this; without one, texts are left out.
  void setTextRenderer(platform::TextRenderer* renderer);

  world::World world;
  render::PlaneModel planemodel;
  platform::Bitmap skybitmap;
  platform::Bitmap backbuffer;
  Activity activity;
  // Datagrams that cannot be read are counted and noted on standard error at
  // most once a second, never in a dialog box.
  net::MalformedReporter malformedReporter;

  platform::StaticText& StaticText1;
  platform::StaticText& StaticText2;
  platform::StaticText& StaticText3;
  platform::StaticText& StaticText4;
  platform::StaticText& StaticText5;

  platform::Timer& painttimer;
  platform::Timer& movetimer;
  platform::Timer& cleantime;
  platform::Timer& broadcasttimer;
  platform::Timer& secondaryBroadcast;

 private:
  void loadBackground();
  void setupChannel();
  void showCaption(platform::StaticText& c, bool shown);

  Environment env_;
  net::Channel& udp_;
  std::unique_ptr<platform::Canvas> skyCanvas_;
  std::unique_ptr<platform::Canvas> backCanvas_;
  platform::TextRenderer* text_ = nullptr;
  bool bitmapsReleased_ = false;
};

}  // namespace app
