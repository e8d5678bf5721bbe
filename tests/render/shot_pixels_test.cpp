/*
 * Draws single shots with drawoneshot on the sky-filled back buffer and probes the pixels for each
 * figure kind: bullet, smoke, mine, health pack, explosion, weapon crate and taunt. It also checks
 * that kinds with no figure draw nothing. Every draw shares one canvas, so the tests also check
 * the pen, brush and font left behind for the next figure. Discs and squares leave their right
 * column unfilled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "render/shot_sprites.h"
#include "render_fixture.h"
#include "world/kinds.h"

namespace render {
namespace {

using render_test::kSkyPixel;

// Pixel values in 0x00RRGGBB; kGrey is 0xAA in each channel.
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kYellow = 0xFFFF00, kGrey = 0xAAAAAA;

// Only kind, position and life are set; the other fields keep TShot's defaults.
world::TShot shotAt(int32_t kind, double x, double y, int32_t life = 0) {
  world::TShot s;
  s.kind = kind;
  s.x = x;
  s.y = y;
  s.life = life;
  return s;
}

class ShotPixelsTest : public render_test::CanvasTest {
 protected:
  void draw(const world::TShot& s) { drawoneshot(canvas, s); }
};

struct Probe {
  const char* where;
  int32_t x, y;
  uint32_t want;
};

void expectPixels(const platform::Bitmap& b, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) EXPECT_EQ(b.pixel(p.x, p.y), p.want) << p.where;
}

TEST_F(ShotPixelsTest, BulletIsARedDiscFourAcross) {
  // 50.5 rounds to the even 50; a disc four across then fills columns 48 to 51.
  draw(shotAt(world::kBullet, 50.5, 60));  // X = 50
  expectPixels(bitmap, {{"centre", 50, 60, kRed},
                        {"left edge", 48, 60, kRed},
                        {"right column left open", 52, 60, kSkyPixel},
                        {"outside", 47, 60, kSkyPixel}});
}

TEST_F(ShotPixelsTest, SmokeIsAWhiteDiscSixAcross) {
  draw(shotAt(world::kSmoke, 100, 100));
  // Six across around 100: columns 97 to 102, so 103 stays sky.
  expectPixels(bitmap, {{"centre", 100, 100, kWhite}, {"left edge", 97, 100, kWhite}, {"outside", 103, 100, kSkyPixel}});
}

TEST_F(ShotPixelsTest, MineSpokesEndAtThePositionPlusSeven) {
  // X = 11, but the first spoke ends at (15, 25), not (16, 25).
  draw(shotAt(world::kMine, 10.52, 20));
  expectPixels(bitmap, {{"black disc", 11, 21, kBlack},
                        {"grey rim", 8, 19, kGrey},
                        {"first spoke's last pixel", 14, 24, kBlack},
                        {"where a spoke from X + 5 would pass", 15, 24, kSkyPixel},
                        {"last spoke, off the disc", 17, 20, kBlack},
                        {"last spoke's end, not drawn", 18, 20, kSkyPixel}});
  // The pen rests on the last spoke's end, 10.52 + 7 = 17.52, rounded to 18; the line stops short
  // of that pixel.
  EXPECT_EQ(canvas.penPos().X, 18);
  EXPECT_EQ(canvas.penPos().Y, 20);
  EXPECT_EQ(canvas.pen.width, 1);
}

TEST_F(ShotPixelsTest, HealthPackCrossIsThreeWideAndThePenEndsThin) {
  draw(shotAt(world::kHealthPack, 200, 200));
  // A white square with a red cross whose arms are three pixels wide.
  expectPixels(bitmap, {{"cross centre", 200, 200, kRed},
                        {"arm, one above", 198, 199, kRed},
                        {"arm, one below", 198, 201, kRed},
                        {"beside the arm", 198, 202, kWhite},
                        {"beyond the arm's end", 195, 200, kWhite},
                        {"square's corner", 193, 193, kWhite},
                        {"right column left open", 207, 200, kSkyPixel}});
  EXPECT_EQ(canvas.pen.width, 1);
  // The pen is left red and thin after the cross.
  EXPECT_EQ(canvas.pen.color, platform::rgb(255, 0, 0));
}

TEST_F(ShotPixelsTest, ExplosionIsAYellowStarEdgedInRed) {
  draw(shotAt(world::kExplosion, 100, 100, 5));
  // At life 5 the tips lie at radius 10; the yellow fill is edged in red.
  expectPixels(bitmap, {{"centre", 100, 100, kYellow}, {"first tip", 109, 104, kRed}, {"outside", 113, 100, kSkyPixel}});
  EXPECT_EQ(canvas.pen.width, 1);
}

TEST_F(ShotPixelsTest, ExplosionAtLife25IsASinglePixel) {
  // At life 25 all 20 star points meet, so the polygon shrinks to one red pixel.
  draw(shotAt(world::kExplosion, 100, 100, 25));
  EXPECT_EQ(at(100, 100), kRed);
  // Restoring that pixel proves nothing else was drawn.
  bitmap.setPixel(100, 100, kSkyPixel);
  EXPECT_TRUE(untouched());
}

TEST_F(ShotPixelsTest, CrateRedPulsesWithLife) {
  struct Case { int32_t life; uint32_t want; };
  // Red channel from crateIntensity: life 8 gives 255 (0xFF0000), 16 gives 15 (0x0F0000), 0 gives
  // black.
  constexpr Case kCases[] = {{0, 0x000000}, {8, 0xFF0000}, {16, 0x0F0000}};
  for (const Case& c : kCases) {
    // No refill between cases; each crate covers the same pixels as the one before.
    draw(shotAt(world::kWeaponCrate, 50, 50, c.life));
    EXPECT_EQ(at(50, 50), c.want) << "life " << c.life;
    // (55, 54) is the first star tip, 6 out at pi / 5.
    EXPECT_EQ(at(55, 54), c.want) << "first tip, life " << c.life;
  }
}

TEST_F(ShotPixelsTest, TauntIsWrittenAtTheRoundedPositionInArialOverAClearBrush) {
  struct Case { double x; int32_t wantX; };
  // 100.5 rounds down and 101.5 up, both to the even neighbour.
  constexpr Case kCases[] = {{100.5, 100}, {101.5, 102}};
  for (const Case& c : kCases) {
    text.calls.clear();
    draw(shotAt(world::kTaunt, c.x, 30));
    ASSERT_EQ(text.calls.size(), 1u);
    EXPECT_EQ(text.calls[0].x, c.wantX);
    EXPECT_EQ(text.calls[0].y, 30);
    EXPECT_EQ(text.calls[0].text, kTauntCaption);
    EXPECT_EQ(text.calls[0].font, "arial");
    EXPECT_EQ(text.calls[0].brush, platform::BrushStyle::Clear);
  }
  // The taunt leaves the brush clear, so text does not paint a background box.
  EXPECT_EQ(canvas.brush.style, platform::BrushStyle::Clear);
  // The next figure that fills makes the brush solid again.
  draw(shotAt(world::kSmoke, 300, 300));
  EXPECT_EQ(canvas.brush.style, platform::BrushStyle::Solid);
  EXPECT_EQ(canvas.fontName, "arial");
}

TEST_F(ShotPixelsTest, KindsWithoutAFigureDrawNothingButSetThePenSolid) {
  // The start-up placeholder, zero, unused values and both 32-bit ends all have no figure.
  constexpr int32_t kKinds[] = {world::kStartupPlaceholder, 0, 99, 301, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max()};
  for (int32_t kind : kKinds) {
    canvas.pen.style = platform::PenStyle::Clear;
    draw(shotAt(kind, 100, 100, 10));
    // The solid pen is set before the kind is chosen, even when nothing is drawn.
    EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid) << "kind " << kind;
  }
  EXPECT_TRUE(untouched());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(ShotPixelsTest, EveryFigureStartsWithASolidPen) {
  constexpr int32_t kKinds[] = {world::kBullet, world::kMine,  world::kHealthPack, world::kExplosion,
                                world::kTaunt,  world::kSmoke, world::kWeaponCrate};
  for (int32_t kind : kKinds) {
    canvas.pen.style = platform::PenStyle::Clear;
    draw(shotAt(kind, 100, 100, 10));
    // Whatever width a figure used inside, it leaves the pen one pixel wide.
    EXPECT_EQ(canvas.pen.style, platform::PenStyle::Solid) << "kind " << kind;
    EXPECT_EQ(canvas.pen.width, 1) << "kind " << kind;
  }
}

}  // namespace
}  // namespace render
