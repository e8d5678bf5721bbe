/*
 * Implements the main window. The constructor builds the captions from the layout table and
 * registers the five timers. FormCreate then loads the background, seeds and clears the world, and
 * sets up the channel. The timer and event handlers forward to the render, sim and net rules, all
 * working on the one shared world. Frames are composed into backbuffer over skybitmap through two
 * canvases. Once FormClose releases them, drawing and cleaning are skipped. The Activity counters
 * behind the statistics line are bumped here.
 */
#include "app/main_window.h"

#include "app/captions.h"
#include "net/messages.h"
#include "sim/controls.h"
#include "sim/leave_game.h"
#include "sim/world_tick.h"

namespace app {

namespace {

platform::StaticText makeCaption(const CaptionLayout& l) {
  platform::StaticText c;
  c.name = l.name;
  c.caption = l.caption;
  c.bounds = l.bounds;
  c.color = l.color;
  c.textColor = l.textColor;
  c.fontPx = l.fontPx;
  c.visible = l.visible;
  // Enabled follows visible, so a hidden caption also starts disabled.
  c.enabled = l.visible;
  c.hint = l.hint;
  return c;
}

// The background used when "sky.bmp" cannot be read: a plain sky blue.
constexpr uint32_t kPlainSky = 0x87CEEB;

}  // namespace

// Each timer's handler captures this. broadcasttimer alone is added with false; StaticText1Click
// switches it on and endgame switches it off.
TForm2::TForm2(Environment env, net::Channel& udp)
    : StaticText1(addCaption(makeCaption(kCaptionLayout[0]))),
      StaticText2(addCaption(makeCaption(kCaptionLayout[1]))),
      StaticText3(addCaption(makeCaption(kCaptionLayout[2]))),
      StaticText4(addCaption(makeCaption(kCaptionLayout[3]))),
      StaticText5(addCaption(makeCaption(kCaptionLayout[4]))),
      painttimer(timers.add("painttimer", 50, true, [this] { painttimerTimer(); }, now)),
      movetimer(timers.add("movetimer", 50, true, [this] { movetimerTimer(); }, now)),
      cleantime(timers.add("cleantime", 5000, true, [this] { cleantimeTimer(); }, now)),
      broadcasttimer(timers.add("broadcasttimer", 50, false, [this] { broadcasttimerTimer(); }, now)),
      secondaryBroadcast(timers.add("secondaryBroadcast", 1000, true, [this] { secondaryBroadcastTimer(); }, now)),
      env_(std::move(env)),
      udp_(udp) {
  Caption = "ZOOMARIKS";
  StaticText1.OnClick = [this] { StaticText1Click(); };
  StaticText2.OnClick = [this] { StaticText2Click(); };
  StaticText3.OnClick = [this] { StaticText3Click(); };
  for (const LabelLayout& l : kLabelLayout) labels.push_back({l.name, l.caption, l.position});
}

// Kept in text_ so that a back canvas made later by loadBackground gets it as well; an existing
// canvas is updated at once.
void TForm2::setTextRenderer(platform::TextRenderer* renderer) {
  text_ = renderer;
  if (backCanvas_) backCanvas_->setTextRenderer(renderer);
}

void TForm2::FormCreate() {
  // The computer's name stands in for the registry value; an empty one is fine.
  loadBackground();
  // The plain picture is shown before the world is seeded and the channel is set up.
  if (presentFrame) presentFrame(skybitmap);
  world.random.setSeed(env_.randomSeed);
  world.own.playing = false;
  creatplane();
  world.clearTables();
  world.own.myid = world.random(10000) + 1;
  // The space always follows the name, so an empty computer name gives a single space.
  world.own.myname = env_.computerName + " ";
  StaticText3.caption = world.own.myname;
  setupChannel();
  world.own.missiletime = 0;
  world.own.weapontime = 0;
  world.own.weapon = 0;
  // The clocks start with the window.
  timers.restartAll(now);
}

void TForm2::loadBackground() {
  const std::filesystem::path path = env_.currentDirectory / "sky.bmp";
  try {
    skybitmap = platform::loadBitmap(path);
  } catch (const std::exception& e) {
    // Without a picture the game still runs, over a plain sky.
    skybitmap = platform::Bitmap(Width, Height, kPlainSky);
    reportError(e.what());
  }
  // A picture of another size, such as 320 x 200, fills the top-left 320 x 200 of a full-size
  // plain sky.
  if (skybitmap.width() != Width || skybitmap.height() != Height) {
    // Frames are always the full window; a smaller or larger picture is
    // placed at the top-left over the plain sky.
    platform::Bitmap full(Width, Height, kPlainSky);
    platform::Canvas fullCanvas(full);
    platform::Canvas pictureCanvas(skybitmap);
    fullCanvas.CopyRect({0, 0, skybitmap.width(), skybitmap.height()}, pictureCanvas,
                        {0, 0, skybitmap.width(), skybitmap.height()});
    skybitmap = std::move(full);
  }
  // backbuffer starts as a copy of the sky. The canvases are made only after both bitmaps hold
  // their final pixels.
  backbuffer = skybitmap;
  skyCanvas_ = std::make_unique<platform::Canvas>(skybitmap);
  backCanvas_ = std::make_unique<platform::Canvas>(backbuffer);
  backCanvas_->setTextRenderer(text_);
}

void TForm2::setupChannel() {
  if (auto problem = udp_.setup()) reportError(*problem);
}

void TForm2::FormPaint() {
  // The window keeps its size whatever asks it to change.
  Width = world::kFieldWidth;
  Height = world::kFieldHeight;
  updatescreen();
}

void TForm2::FormClose() {
  endgame();
  skyCanvas_.reset();
  backCanvas_.reset();
  skybitmap = platform::Bitmap();
  backbuffer = platform::Bitmap();
  // From here on, updatescreen and cleantimeTimer return at once, so a timer that fires after
  // closing draws nothing.
  bitmapsReleased_ = true;
}

void TForm2::updatescreen() {
  if (bitmapsReleased_ || !backCanvas_) return;
  // composeFrame reads the field size from the world, so the size is copied from the window each
  // frame.
  world.width = Width;
  world.height = Height;
  render::composeFrame(*backCanvas_, *skyCanvas_, world, planemodel);
  ++activity.framesComposed;
  if (presentFrame) presentFrame(backbuffer);
}

void TForm2::painttimerTimer() { updatescreen(); }

void TForm2::cleantimeTimer() {
  if (bitmapsReleased_ || !backCanvas_) return;
  render::cleantimeTimer(*backCanvas_, *skyCanvas_, world);
}

void TForm2::movetimerTimer() {
  world.width = Width;
  world.height = Height;
  sim::movetimerTimer(world, udp_, *this);
  ++activity.worldTicks;
  // Gives the malformed reporter a chance to print once each move tick.
  malformedReporter.poll(now);
}

void TForm2::broadcasttimerTimer() {
  // Out of play, the same timer repeats the delete message instead of a position.
  if (world.own.playing) {
    net::sendplanepos(world.own, udp_);
  } else {
    net::sendplanedel(world.own, udp_);
  }
}

void TForm2::secondaryBroadcastTimer() {
  if (world.own.playing) {
    net::sendplanestatistics(world.own, udp_);
  } else {
    net::sendplanedel(world.own, udp_);
  }
  net::agePlanes(world);
}

void TForm2::FormKeyPress(char key) { sim::FormKeyPress(world, udp_, key); }

void TForm2::UDP1DataReceived(std::string_view datagram) {
  ++activity.datagramsHandled;
  // Every datagram counts as handled. Only those the rules mark Malformed are also counted and
  // passed to the reporter with the current time.
  if (net::UDP1DataReceived(world, datagram) == net::Arrival::Malformed) {
    ++activity.malformed;
    malformedReporter.count(datagram, now);
  }
}

void TForm2::creatplane() {
  world::OwnPlane& own = world.own;
  own.planex = 320;
  own.planey = 240;
  own.heading = 0;
  own.roll = 0;
  own.pitch = 0;
  own.health = 99;
  own.kills = 0;
  own.myname = "no name";
  own.mycolor = world::newColorNumber(world.random);
  planemodel = render::buildPlaneModel();
}

void TForm2::showCaption(platform::StaticText& c, bool shown) {
  c.visible = shown;
  c.enabled = shown;
}

void TForm2::StaticText1Click() {
  // Starting restores full health and hides all five captions. It sends statistics at once rather
  // than waiting for the one-second timer, and turns on position broadcasting.
  world.own.health = 99;
  for (platform::StaticText* c : {&StaticText1, &StaticText2, &StaticText3, &StaticText4, &StaticText5})
    showCaption(*c, false);
  world.own.playing = true;
  net::sendplanestatistics(world.own, udp_);
  timers.setEnabled(broadcasttimer, true, now);
  world.own.speed = 1;
}

void TForm2::StaticText2Click() {
  world.own.mycolor = world::newColorNumber(world.random);
  // The caption's background shows the newly chosen plane color.
  StaticText2.color = world.own.mycolor;
}

void TForm2::StaticText3Click() {}

void TForm2::endgame() {
  world.width = Width;
  world.height = Height;
  sim::leaveGame(world, udp_);
  timers.setEnabled(broadcasttimer, false, now);
  // StaticText5, the title, is left hidden, while "Game Over" now appears with the start controls.
  for (platform::StaticText* c : {&StaticText1, &StaticText2, &StaticText3, &StaticText4}) showCaption(*c, true);
}

}  // namespace app
