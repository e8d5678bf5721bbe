/*
 * Tests composeFrame and cleantimeTimer. composeFrame draws the sky picture, the shot table, the
 * planes and each occupied roster slot's panel onto the back buffer. cleantimeTimer copies the sky
 * back over the frame. The fixture fills the back buffer with kStale, so untouched() passes only
 * when every pixel was overwritten with the sky colour. occupy() fills one roster slot, counted
 * from 1, and the tests then check which drawing lands on top where figures overlap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "render/frame.h"
#include "render/plane_model.h"
#include "render_fixture.h"
#include "world/world.h"

namespace render {
namespace {

using render_test::kSkyPixel;

// Differs from kSkyPixel, so any pixel that composing never wrote makes untouched() fail.
constexpr uint32_t kStale = 0x123456;  // what the back buffer held before
// Read back as 0x0AC81E: pixels hold 0x00RRGGBB, and 10, 200, 30 are 0x0A, 0xC8, 0x1E.
constexpr platform::TColor kColourA = platform::rgb(10, 200, 30);
// Read back as 0xC8005A, which tells plane 2's pixels apart from plane 1's.
constexpr platform::TColor kColourB = platform::rgb(200, 0, 90);
// kMin and kMax stand for extreme integers arriving over the network in the last test.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The sky picture and a back buffer that starts out stale; `at` and
// `untouched` look at the back buffer, which `canvas` draws on.
class FrameTest : public render_test::CanvasTest {
 protected:
  FrameTest() {
    // The first test relies on the cleared shot table holding only start-up placeholders.
    world.clearTables();
    // Applied after the base fixture fills the bitmap with sky, so the stale value is what each
    // test starts from.
    bitmap.pixels().assign(bitmap.pixels().size(), kStale);
  }
  // Every test composes from the same sky, world and model.
  void compose() { composeFrame(canvas, skyCanvas, world, model); }
  world::TPlaneInfo& occupy(int slot, int32_t id, platform::TColor colour, int32_t x, int32_t y) {
    // Roster slots count from 1, so slot 1 is planes[0].
    world::TPlaneInfo& p = world.planes[static_cast<std::size_t>(slot - 1)];
    p.id = id;
    p.color = colour;
    p.x = x;
    p.y = y;
    // A name and a positive health make the panel draw its bar and its two texts.
    p.health = 50;
    p.name = "pilot";
    return p;
  }

  // A plain sky with no figures, so a frame that draws nothing equals the untouched buffer.
  platform::Bitmap sky{640, 480, kSkyPixel};
  platform::Canvas skyCanvas{sky};
  world::World world;
  PlaneModel model = buildPlaneModel();
};

TEST_F(FrameTest, EmptyTablesShowThePlainBackground) {
  compose();  // every shot the start-up placeholder
  EXPECT_TRUE(untouched());
  // Second pass: the same must hold once every shot slot is marked free.
  for (world::TShot& s : world.shots) s.kind = world::kFreeSlot;
  compose();
  EXPECT_TRUE(untouched());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(FrameTest, FreeRosterSlotShowsNeitherPlaneNorPanel) {
  // Only the id marks the slot free; a health of 99 still draws no plane and no panel.
  occupy(1, world::kFreeId, kColourA, 320, 240).health = 99;
  compose();
  EXPECT_TRUE(untouched());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(FrameTest, PanelIsPlacedByRosterSlot) {
  occupy(3, 7, kColourA, 320, 240).kills = 12;
  compose();
  // (323, 250) lies inside the upper wing of a plane resting at (320, 240).
  EXPECT_EQ(at(323, 250), 0x0AC81Eu);  // the plane, in its colour
  ASSERT_EQ(text.calls.size(), 2u);
  // 64 * 3 - 58 = 134, plus 2 gives 136, the name position panelLayout gives slot 3.
  EXPECT_EQ(text.calls[0].x, 136);  // L = 64 * 3 - 58, plus 2
  EXPECT_EQ(text.calls[0].text, "pilot");
  EXPECT_EQ(text.calls[1].text, "12");
}

TEST_F(FrameTest, LaterDrawingCoversEarlier) {
  world.shots[0] = {100, 100, 0, 0, world::kBullet, 5, 0};
  // Same spot as shot 0: the white smoke must cover the red bullet.
  world.shots[1] = {100, 100, 0, 0, world::kSmoke, 5, 0};
  // Under the wing of the plane from slot 5.
  world.shots[2] = {323, 250, 0, 0, world::kSmoke, 5, 0};
  occupy(5, 1, kColourA, 320, 240);
  compose();
  EXPECT_EQ(at(100, 100), 0xFFFFFFu) << "a higher shot slot over a lower one";
  EXPECT_EQ(at(323, 250), 0x0AC81Eu) << "planes over shots";
}

TEST_F(FrameTest, PanelCoversItsOwnPlaneButNotHigherSlots) {
  // The upper wing's inside at (+3, +10) falls on panel 1's frame at (30, 431).
  occupy(1, 1, kColourA, 27, 421);
  // Order proved here: slot 1's plane, then slot 1's panel.
  compose();
  EXPECT_EQ(at(30, 431), 0x000000u) << "panel 1 over plane 1";
  // Slot 2's panel starts at column 69, so only slot 2's plane can reach (30, 431).
  occupy(2, 2, kColourB, 27, 421);
  compose();
  // Each slot's plane and panel are drawn in turn, in rising slot order, because panel 1 would
  // otherwise cover plane 2.
  EXPECT_EQ(at(30, 431), 0xC8005Au) << "plane 2 over panel 1";
}

TEST_F(FrameTest, WipeCopiesTheBackgroundOverEverything) {
  occupy(1, 1, kColourA, 320, 240);
  compose();
  // Copies the sky over the plane and panel drawn just before.
  cleantimeTimer(canvas, skyCanvas, world);
  EXPECT_TRUE(untouched());
}

TEST_F(FrameTest, ExtremeValuesFromTheNetworkStillComposeAFrame) {
  constexpr int32_t kKinds[] = {world::kBullet,    world::kMine,  world::kHealthPack, world::kExplosion,
                                world::kTaunt,     world::kSmoke, world::kWeaponCrate};
  constexpr double kPositions[] = {kMin, kMax, -1e300, 1e300, std::numeric_limits<double>::max(), 320.5};
  constexpr int32_t kLives[] = {kMin, kMax, 25};
  std::size_t k = 0;
  for (int32_t kind : kKinds)
    for (double x : kPositions)
      for (int32_t life : kLives) world.shots[k++] = {x, -x, 0, 0, kind, life, kMin};
  // Ten values, one per slot, read from both ends: slot 1 takes kInts[0] and kInts[9].
  constexpr int32_t kInts[] = {kMin, kMax, kMin + 1, kMax - 1, 0, -1, 1, 240, kMin, kMax};
  for (int slot = 1; slot <= world::kRosterSlots; ++slot) {
    const int32_t v = kInts[slot - 1];
    // The colour, x position, heading, pitch, health and kills all take the same extreme value.
    world::TPlaneInfo& p = occupy(slot, slot, v, v, kInts[10 - slot]);
    p.heading = v;
    p.roll = kInts[10 - slot];
    p.pitch = v;
    p.health = v;
    p.kills = v;
  }
  compose();
  // The 18 taunt texts all come before any panel text, so shots are drawn before panels.
  EXPECT_EQ(text.calls.size(), 6u * 3 + 2 * 10);  // the taunts, then two texts per panel
  // calls[18] is slot 1's name, calls[19] its kills, kInts[0].
  EXPECT_EQ(text.calls[19].text, "-2147483648");   // slot 1's kills
  // Slot 10's kills, kInts[9]; every slot draws a panel even at health INT32_MIN.
  EXPECT_EQ(text.calls.back().text, "2147483647");
}

}  // namespace
}  // namespace render
