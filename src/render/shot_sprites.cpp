/*
 * Draws one shot on a canvas. drawoneshot sets a solid pen and hands the shot to the drawer for
 * its kind. Each drawer takes its points from shot_geometry, which rounds the shot's real
 * position, then sets the colours it uses and draws. Offsets from the centre use wrapping 32-bit
 * sums. Pen, brush and font settings stay on the canvas after each call.
 */
#include "render/shot_sprites.h"

#include "render/palette.h"
#include "render/shot_geometry.h"
#include "world/wrap32.h"

namespace render {
namespace {

using platform::Canvas;
using platform::TColor;
using platform::TPoint;
using world::add32;
using world::sub32;

void fillWith(Canvas& c, TColor brush, TColor pen) {
  c.brush.setColor(brush);
  c.pen.color = pen;
}

// Corners a whole number of pixels from the centre; wrapped like any 32-bit sum.
void ellipseAround(Canvas& c, TPoint p, int32_t before, int32_t after) {
  // The box runs before pixels up and left and after pixels down and right of p; for a mine at
  // (100, 50) with 3 and 4 it is (97, 47) to (104, 54).
  c.Ellipse(sub32(p.X, before), sub32(p.Y, before), add32(p.X, after), add32(p.Y, after));
}

void drawBullet(Canvas& c, const world::TShot& s) {
  fillWith(c, palette::kRed, palette::kRed);
  ellipseAround(c, shotCentre(s.x, s.y), 2, 2);
}

void drawMine(Canvas& c, const world::TShot& s) {
  const TPoint centre = shotCentre(s.x, s.y);
  fillWith(c, palette::kBlack, palette::kGrey);
  // The body is one pixel wider on the right and bottom than on the left and top.
  ellipseAround(c, centre, 3, 4);
  c.pen.color = palette::kBlack;
  c.pen.width = 1;
  // Each spoke starts at the rounded centre, but its end is worked out from the unrounded
  // position.
  for (int j = 1; j <= 8; ++j) {
    c.MoveTo(centre.X, centre.Y);
    const TPoint end = mineSpokeEnd(s.x, s.y, j);
    c.LineTo(end.X, end.Y);
  }
  c.pen.width = 1;
}

void drawHealthPack(Canvas& c, const world::TShot& s) {
  const TPoint p = shotCentre(s.x, s.y);
  fillWith(c, palette::kWhite, palette::kWhite);
  // A 14-pixel white square around the centre.
  c.Rectangle(sub32(p.X, 7), sub32(p.Y, 7), add32(p.X, 7), add32(p.Y, 7));
  c.pen.color = palette::kRed;
  // The red cross is 3 pixels thick, with arms 3 pixels to each side; the width goes back to 1
  // afterwards.
  c.pen.width = 3;
  c.MoveTo(sub32(p.X, 3), p.Y);
  c.LineTo(add32(p.X, 3), p.Y);
  c.MoveTo(p.X, sub32(p.Y, 3));
  c.LineTo(p.X, add32(p.Y, 3));
  c.pen.width = 1;
}

void drawExplosion(Canvas& c, const world::TShot& s) {
  fillWith(c, palette::kYellow, palette::kRed);
  c.pen.width = 1;
  // The star widens as life falls: tips lie 2.5 pixels out at life 20 and 10 pixels out at life 5.
  c.Polygon(explosionPoints(s.x, s.y, s.life));
  c.pen.width = 1;
}

void drawTaunt(Canvas& c, const world::TShot& s) {
  const TPoint p = shotCentre(s.x, s.y);
  c.fontName = "arial";
  // A clear brush draws the caption without a filled box behind it.
  c.brush.style = platform::BrushStyle::Clear;
  c.TextOut(p.X, p.Y, kTauntCaption);
}

void drawSmoke(Canvas& c, const world::TShot& s) {
  fillWith(c, palette::kWhite, palette::kWhite);
  ellipseAround(c, shotCentre(s.x, s.y), 3, 3);
}

// Red of intensity v: black at v = 0, pure red at 255.
void drawWeaponCrate(Canvas& c, const world::TShot& s) {
  // The red pulses with life: black at life 0, and 255 at life 8, where |sin(1.6)| is about 1.
  const TColor red = crateIntensity(s.life);
  fillWith(c, red, red);
  c.Polygon(cratePoints(s.x, s.y));
}

}  // namespace

// A free slot or any other unlisted kind draws nothing, though the pen style has already been set
// to solid.
void drawoneshot(Canvas& c, const world::TShot& shot) {
  c.pen.style = platform::PenStyle::Solid;
  switch (shot.kind) {
    case world::kBullet: return drawBullet(c, shot);
    case world::kMine: return drawMine(c, shot);
    case world::kHealthPack: return drawHealthPack(c, shot);
    case world::kExplosion: return drawExplosion(c, shot);
    case world::kTaunt: return drawTaunt(c, shot);
    case world::kSmoke: return drawSmoke(c, shot);
    case world::kWeaponCrate: return drawWeaponCrate(c, shot);
    default: return;
  }
}

}  // namespace render
