#pragma once
// The few drawing operations the window's own overlays need (caption boxes,
// tooltips, error boxes), straight onto 0x00RRGGBB pixels: a bitmap or the
// window's surface. Each clips to the target and to an optional rectangle, so
// any coordinates are safe.
#include <cstdint>
#include <optional>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "platform/sdl/pixel_view.h"
#include "platform/sdl/text_mask.h"

namespace platform::overlay {

constexpr uint32_t pixelRgb(int r, int g, int b) { return static_cast<uint32_t>((r << 16) | (g << 8) | b); }

// The system colours a dialog of the classic look uses.
inline constexpr uint32_t kBlack = pixelRgb(0, 0, 0);
inline constexpr uint32_t kWhite = pixelRgb(255, 255, 255);
inline constexpr uint32_t kButtonFace = pixelRgb(212, 208, 200);
inline constexpr uint32_t kButtonShadow = pixelRgb(128, 128, 128);
inline constexpr uint32_t kDarkShadow = pixelRgb(64, 64, 64);
inline constexpr uint32_t kTitleBar = pixelRgb(10, 36, 106);
inline constexpr uint32_t kInfoBack = pixelRgb(255, 255, 225);
inline constexpr uint32_t kErrorRed = pixelRgb(220, 0, 0);

void fillRect(PixelView target, TRect r, uint32_t rgb);
// A one-pixel outline just inside r.
void frameRect(PixelView target, TRect r, uint32_t rgb);
// A raised (or, sunken = true, pressed) three-dimensional edge, two pixels wide, inside r.
void edge3d(PixelView target, TRect r, bool sunken);
// Lays a text's coverage over the picture in one colour, its top-left at (x, y).
void drawMask(PixelView target, int32_t x, int32_t y, const TextMask& mask, uint32_t rgb,
              std::optional<TRect> clip = std::nullopt);
// Text as the system draws a disabled control's: a white copy one pixel
// down and right under a grey one.
void drawMaskDisabled(PixelView target, int32_t x, int32_t y, const TextMask& mask,
                      std::optional<TRect> clip = std::nullopt);
// A filled disc, and a straight stroke of the given thickness.
void fillDisc(PixelView target, int32_t cx, int32_t cy, int32_t radius, uint32_t rgb);
void thickLine(PixelView target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, uint32_t rgb);
// Copies a whole picture with its top-left at (x, y).
void blit(PixelView target, int32_t x, int32_t y, const Bitmap& picture);
// The part of r that lies on the target; empty (right <= left or bottom <= top) when none does.
TRect clipToTarget(PixelView target, TRect r);

}  // namespace platform::overlay
