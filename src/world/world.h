#pragma once
// The world tables: the own plane's variables, the 300-slot shot table and the
// 10-slot roster. Both tables are replicas: nothing enters them except through
// a received message, the copy's own echoes included.
#include <array>
#include <cstdint>
#include <string>

#include "world/kinds.h"
#include "world/random.h"

namespace world {

inline constexpr int kShotSlots = 300;
inline constexpr int kRosterSlots = 10;
inline constexpr int32_t kFieldWidth = 640;
inline constexpr int32_t kFieldHeight = 480;

struct TShot {
  double x = 0, y = 0;    // centre, playfield pixels
  double vx = 0, vy = 0;  // pixels per world tick
  int32_t kind = 0;       // kind code; kFreeSlot marks a free slot
  int32_t life = 0;       // world ticks left
  int32_t owner = 0;      // plane id credited with a kill
};

struct TPlaneInfo {
  int32_t id = 0;  // kFreeId marks a free slot
  int32_t x = 0, y = 0;
  int32_t heading = 0, roll = 0, pitch = 0;
  int32_t health = 0;
  int32_t age = 0;  // statistics-clock ticks since the last statistics message
  int32_t kills = 0;
  int32_t color = 0;  // colour number, read as 0x00BBGGRR
  std::string name;
};

// The variables of this copy's own plane: the one piece of state a copy keeps
// for itself and publishes.
struct OwnPlane {
  int32_t planex = 0, planey = 0;
  int32_t heading = 0, roll = 0, pitch = 0;
  int32_t health = 0;
  int32_t myid = 0;
  std::string myname;
  int32_t mycolor = 0;
  int32_t kills = 0;
  bool playing = false;
  int32_t reload = 0;
  int32_t speed = 0;
  int32_t weapon = 0;
  int32_t weapontime = 0;
  int32_t missiletime = 0;
  int32_t missiletarget = 0;  // roster slot 1..10; 0 before any target was chosen
  int32_t missilex = 0, missiley = 0;
};

// Slots are numbered 1..N in the game's rules; the arrays are indexed from 0,
// so slot k lives at index k - 1.
struct World {
  std::array<TShot, kShotSlots> shots{};
  std::array<TPlaneInfo, kRosterSlots> planes{};
  OwnPlane own;
  Random random;
  // The playfield W x H, the main window's size.
  int32_t width = kFieldWidth;
  int32_t height = kFieldHeight;

  // Start-up values of both tables: every shot a start-up placeholder with
  // all other fields 0, every roster id free.
  void clearTables();
  // Number of roster slots whose id is not free.
  int32_t occupiedPlanes() const;
};

// A new colour number: r * 65025 + g * 255 + b, each drawn as Random(255) in
// the order r, g, b. Read as a colour with red in the low byte.
int32_t newColorNumber(Random& random);

}  // namespace world
