/*
 * Runs one copy in play for the fuzzer: its own plane has id 58, plane 731 is already in its
 * roster, and it takes datagrams or typed keys and steps its clocks. A step runs the world tick;
 * every twentieth step also sends statistics if playing and ages the roster; then the position
 * goes out and everything sent is fed back in as its echo. The outbox is one global shared by
 * every instance and cleared on construction. Roster rules are checked after each arrival, and
 * breaking one aborts.
 */
#include "fuzz_world.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "net/messages.h"
#include "render/frame.h"
#include "sim/controls.h"
#include "sim/leave_game.h"
#include "sim/world_tick.h"

namespace fuzz {

namespace {

// Prints and aborts on a broken rule, so libFuzzer records the input as a crash.
void require(bool ok, const char* what) {
  if (ok) return;
  __builtin_printf("broken: %s\n", what);
  std::abort();
}

bool samePlane(const world::TPlaneInfo& a, const world::TPlaneInfo& b) {
  return a.id == b.id && a.x == b.x && a.y == b.y && a.heading == b.heading && a.roll == b.roll &&
         a.pitch == b.pitch && a.health == b.health && a.age == b.age && a.kills == b.kills && a.color == b.color &&
         a.name == b.name;
}

bool sameShot(const world::TShot& a, const world::TShot& b) {
  return a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy && a.kind == b.kind && a.life == b.life &&
         a.owner == b.owner;
}

bool sameTables(const world::World& a, const world::World& b) {
  for (int i = 0; i < world::kShotSlots; ++i)
    if (!sameShot(a.shots[i], b.shots[i])) return false;
  for (int i = 0; i < world::kRosterSlots; ++i)
    if (!samePlane(a.planes[i], b.planes[i])) return false;
  // own.kills counts as table state here, so a rejected message may not change it either.
  return a.own.kills == b.own.kills;
}

struct Capture : net::Sender {
  void send(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

// What the copy sends during a step; it comes back before the next one.
Capture outbox;

// The frame's bitmaps live for the whole run: making them per input would
// cost more than the input.
struct Screen {
  render::PlaneModel model = render::buildPlaneModel();
  platform::Bitmap sky{640, 480, 0x87CEEB};
  platform::Bitmap back{640, 480, 0};
  platform::Canvas skyCanvas{sky};
  platform::Canvas backCanvas{back};
};
Screen& screen() {
  static Screen s;
  return s;
}

}  // namespace

FuzzWorld::FuzzWorld() {
  w_.clearTables();
  // Every shot slot free, as after a copy's first world tick.
  for (world::TShot& s : w_.shots) s.kind = world::kFreeSlot;
  w_.own.myid = 58;
  w_.own.playing = true;
  w_.own.speed = 1;
  w_.own.health = 99;
  w_.own.planex = 320;
  w_.own.planey = 240;
  outbox.texts.clear();
  // The own statistics and another plane's statistics and position go through the normal handler,
  // so the roster starts with two entries.
  for (const char* text : {"s:58:me :99:255:0:", "s:731:PC17 :99:255:2:", "p:731:320:240:90:-15:0:"})
    net::UDP1DataReceived(w_, text);
}

void FuzzWorld::receive(std::string_view datagram) {
  // A line starting with '#' is not a datagram: each following character is typed as a key.
  if (datagram.starts_with('#')) {
    for (char key : datagram.substr(1)) sim::FormKeyPress(w_, outbox, key);
    return;
  }
  // Full copy taken first, so a message not applied can be shown to have changed nothing.
  const world::World before = w_;
  const net::Arrival result = net::UDP1DataReceived(w_, datagram);
  if (result != net::Arrival::Applied) require(sameTables(before, w_), "a message that was not applied changed the tables");
  checkRoster();
  checkRosterRoundTrip();
}

void FuzzWorld::step() {
  ++steps_;
  sim::movetimerTimer(w_, outbox, *this);
  // One statistics-clock tick per twenty world ticks.
  if (steps_ % 20 == 0) {
    if (w_.own.playing) net::sendplanestatistics(w_.own, outbox);
    net::agePlanes(w_);
  }
  if (w_.own.playing) net::sendplanepos(w_.own, outbox);
  echo();
}

void FuzzWorld::composeFrame() const {
  Screen& s = screen();
  render::composeFrame(s.backCanvas, s.skyCanvas, w_, s.model);
}

void FuzzWorld::endgame() { sim::leaveGame(w_, outbox); }

// The copy's own messages arrive like everybody else's; they must always read.
void FuzzWorld::echo() {
  std::vector<std::string> texts;
  // Swapping takes this step's messages and leaves the shared outbox empty for the next step.
  texts.swap(outbox.texts);
  for (const std::string& text : texts) {
    require(net::UDP1DataReceived(w_, text) != net::Arrival::Malformed, "an own message did not read back");
    checkRoster();
  }
}

// An id holds at most one slot (the free marker aside), and no slot is older
// than the ageing allows.
void FuzzWorld::checkRoster() const {
  for (int i = 0; i < world::kRosterSlots; ++i) {
    const world::TPlaneInfo& p = w_.planes[i];
    if (p.id == world::kFreeId) continue;
    // An occupied slot must stay within ages 0..2.
    require(p.age >= 0 && p.age <= 2, "an occupied slot outlived its ageing");
    for (int j = i + 1; j < world::kRosterSlots; ++j) require(w_.planes[j].id != p.id, "an id holds two slots");
  }
}

// What the builders write about a roster entry, the handlers read back the same.
void FuzzWorld::checkRosterRoundTrip() const {
  for (const world::TPlaneInfo& p : w_.planes) {
    // Skipped: a ':' would split the name field on reading, and names over 150 characters are left
    // out of the check.
    if (p.id == world::kFreeId || p.name.find(':') != std::string::npos || p.name.size() > 150) continue;
    world::OwnPlane own;
    own.myid = p.id;
    own.planex = p.x;
    own.planey = p.y;
    own.heading = p.heading;
    own.roll = p.roll;
    own.pitch = p.pitch;
    own.myname = p.name;
    own.health = p.health;
    own.mycolor = p.color;
    own.kills = p.kills;
    Capture out;
    net::sendplanestatistics(own, out);
    net::sendplanepos(own, out);
    // A fresh world with every roster id free, whose first slot the rebuilt entry is expected in.
    world::World copy;
    copy.clearTables();
    for (const std::string& text : out.texts)
      require(net::UDP1DataReceived(copy, text) == net::Arrival::Applied, "a built message did not read back");
    world::TPlaneInfo expected = p;
    expected.age = 0;
    require(samePlane(copy.planes[0], expected), "a roster entry changed on its way through the builders");
  }
}

}  // namespace fuzz
