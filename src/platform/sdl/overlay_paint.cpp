#include "platform/sdl/overlay_paint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform::overlay {

namespace {

TRect intersect(TRect a, TRect b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

TRect bounds(const Bitmap& b) { return {0, 0, b.width(), b.height()}; }

uint32_t blend(uint32_t under, uint32_t over, uint32_t alpha) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t u = (under >> shift) & 0xFFu;
    const uint32_t o = (over >> shift) & 0xFFu;
    out |= ((o * alpha + u * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

void fillRect(Bitmap& target, TRect r, uint32_t rgb) {
  const TRect c = intersect(r, bounds(target));
  for (int32_t y = c.Top; y < c.Bottom; ++y) std::fill(target.row(y) + c.Left, target.row(y) + c.Right, rgb);
}

void frameRect(Bitmap& target, TRect r, uint32_t rgb) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  fillRect(target, {r.Left, r.Top, r.Right, r.Top + 1}, rgb);
  fillRect(target, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, rgb);
  fillRect(target, {r.Left, r.Top, r.Left + 1, r.Bottom}, rgb);
  fillRect(target, {r.Right - 1, r.Top, r.Right, r.Bottom}, rgb);
}

void edge3d(Bitmap& target, TRect r, bool sunken) {
  const uint32_t outerLight = sunken ? kDarkShadow : kButtonFace;
  const uint32_t innerLight = sunken ? kButtonShadow : kWhite;
  const uint32_t outerDark = sunken ? kWhite : kDarkShadow;
  const uint32_t innerDark = sunken ? kButtonFace : kButtonShadow;
  // Bottom and right first, so the top-left colours win the corners.
  fillRect(target, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, outerDark);
  fillRect(target, {r.Right - 1, r.Top, r.Right, r.Bottom}, outerDark);
  fillRect(target, {r.Left + 1, r.Bottom - 2, r.Right - 1, r.Bottom - 1}, innerDark);
  fillRect(target, {r.Right - 2, r.Top + 1, r.Right - 1, r.Bottom - 1}, innerDark);
  fillRect(target, {r.Left, r.Top, r.Right - 1, r.Top + 1}, outerLight);
  fillRect(target, {r.Left, r.Top, r.Left + 1, r.Bottom - 1}, outerLight);
  fillRect(target, {r.Left + 1, r.Top + 1, r.Right - 2, r.Top + 2}, innerLight);
  fillRect(target, {r.Left + 1, r.Top + 1, r.Left + 2, r.Bottom - 2}, innerLight);
}

void drawMask(Bitmap& target, int32_t x, int32_t y, const TextMask& mask, uint32_t rgb, std::optional<TRect> clip) {
  // The text's far corner in 64 bits: a text may start anywhere in 32 bits.
  const auto far = [](int32_t from, int32_t size) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{from} + size, INT32_MAX));
  };
  TRect c = intersect({x, y, far(x, mask.width), far(y, mask.height)}, bounds(target));
  if (clip) c = intersect(c, *clip);
  for (int32_t py = c.Top; py < c.Bottom; ++py) {
    uint32_t* row = target.row(py);
    for (int32_t px = c.Left; px < c.Right; ++px) {
      const uint32_t a = mask.at(static_cast<int32_t>(int64_t{px} - x), static_cast<int32_t>(int64_t{py} - y));
      if (a == 255) {
        row[px] = rgb;
      } else if (a != 0) {
        row[px] = blend(row[px], rgb, a);
      }
    }
  }
}

void drawMaskDisabled(Bitmap& target, int32_t x, int32_t y, const TextMask& mask, std::optional<TRect> clip) {
  drawMask(target, x + 1, y + 1, mask, kWhite, clip);
  drawMask(target, x, y, mask, kButtonShadow, clip);
}

void fillDisc(Bitmap& target, int32_t cx, int32_t cy, int32_t radius, uint32_t rgb) {
  // Pixel centres within radius + 0.5 of the centre make a round, symmetric disc.
  const int64_t limit = static_cast<int64_t>(radius) * radius + radius;
  for (int32_t dy = -radius; dy <= radius; ++dy) {
    int32_t half = 0;
    while (static_cast<int64_t>(half + 1) * (half + 1) + static_cast<int64_t>(dy) * dy <= limit) ++half;
    fillRect(target, {cx - half, cy + dy, cx + half + 1, cy + dy + 1}, rgb);
  }
}

void thickLine(Bitmap& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, uint32_t rgb) {
  // A square stamp of the given thickness, moved one pixel at a time.
  const int32_t steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  const int32_t lo = -(thickness / 2);
  for (int32_t i = 0; i <= steps; ++i) {
    const int32_t x = steps == 0 ? x1 : x1 + (x2 - x1) * i / steps;
    const int32_t y = steps == 0 ? y1 : y1 + (y2 - y1) * i / steps;
    fillRect(target, {x + lo, y + lo, x + lo + thickness, y + lo + thickness}, rgb);
  }
}

}  // namespace platform::overlay
