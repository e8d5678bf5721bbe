/*
 * Paints on 0x00RRGGBB pixel views. Each operation first narrows its rectangle to the target's
 * bounds (and, for masks, an optional clip) with intersect, then writes whole row spans, so
 * callers may pass rectangles that hang off any edge. Outlines, 3D edges, discs and thick lines
 * are all built from fillRect calls. Text masks blend per-pixel coverage over the pixels already
 * there, and blit copies bitmap rows as they are. Far corners are computed in 64 bits and capped,
 * so positions near the 32-bit limits don't wrap.
 */
#include "platform/sdl/overlay_paint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform::overlay {

namespace {

// An empty overlap comes out with Right <= Left or Bottom <= Top; callers test for that instead of
// normalising the result.
TRect intersect(TRect a, TRect b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

TRect bounds(PixelView b) { return {0, 0, b.width, b.height}; }

// A picture's far corner in 64 bits: a picture may start anywhere in 32 bits.
TRect placed(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Example: from = INT32_MAX - 2 with size 10 gives INT32_MAX, not a wrapped negative edge.
  const auto far = [](int32_t from, int32_t size) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{from} + size, INT32_MAX));
  };
  return {x, y, far(x, width), far(y, height)};
}

// Mixes the three colour bytes (shifts 0, 8, 16) separately and leaves the top byte zero. Each
// channel is (o*a + u*(255-a) + 127)/255, rounded to nearest: o = 255, u = 0, a = 128 gives
// 32767/255 = 128.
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

void fillRect(PixelView target, TRect r, uint32_t rgb) {
  const TRect c = intersect(r, bounds(target));
  // Only the width is tested; an empty height makes the row loop run zero times.
  if (c.Right <= c.Left) return;
  for (int32_t y = c.Top; y < c.Bottom; ++y) std::fill(target.row(y) + c.Left, target.row(y) + c.Right, rgb);
}

void frameRect(PixelView target, TRect r, uint32_t rgb) {
  // Each side is a one-pixel fillRect, so the corners are painted twice in the same colour.
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  fillRect(target, {r.Left, r.Top, r.Right, r.Top + 1}, rgb);
  fillRect(target, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, rgb);
  fillRect(target, {r.Left, r.Top, r.Left + 1, r.Bottom}, rgb);
  fillRect(target, {r.Right - 1, r.Top, r.Right, r.Bottom}, rgb);
}

void edge3d(PixelView target, TRect r, bool sunken) {
  // Raised: button face outside and white inside on the top and left, dark shadow outside and
  // shadow inside on the bottom and right. Sunken swaps these, giving a dark top-left and a light
  // bottom-right.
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

namespace {

// Coverage 255 writes the colour outright and 0 leaves the pixel alone, so only partly covered
// pixels pay for the division; out and cover use the same index i.
void layPixels(uint32_t* out, const uint8_t* cover, int32_t from, int32_t to, uint32_t rgb) {
  for (int32_t i = from; i < to; ++i) {
    const uint32_t a = cover[i];
    if (a == 255) {
      out[i] = rgb;
    } else if (a != 0) {
      out[i] = blend(out[i], rgb, a);
    }
  }
}

}  // namespace

void drawMask(PixelView target, int32_t x, int32_t y, const TextMask& mask, uint32_t rgb, std::optional<TRect> clip) {
  TRect c = intersect(placed(x, y, mask.width, mask.height), bounds(target));
  if (clip) c = intersect(c, *clip);
  if (c.Right <= c.Left) return;
  const int32_t columns = c.Right - c.Left;
  // maskLeft and maskRow turn screen coordinates back into mask coordinates; they are 64-bit
  // because x or y may be far negative.
  const int64_t maskLeft = int64_t{c.Left} - x;
  for (int32_t py = c.Top; py < c.Bottom; ++py) {
    const int64_t maskRow = int64_t{py} - y;
    const uint8_t* cover = mask.coverage.data() + maskRow * mask.width + maskLeft;
    uint32_t* out = target.row(py) + c.Left;
    // rowRuns[row]..rowRuns[row+1] select this row's entries in runs. Subtracting maskLeft moves
    // each run into clip columns, clamped to 0..columns: a run 2..9 with maskLeft 5 and 3 columns
    // becomes 0..3.
    if (mask.indexed()) {
      // Only the covered stretches, cut to the visible columns.
      const auto row = static_cast<std::size_t>(maskRow);
      for (uint32_t r = mask.rowRuns[row]; r < mask.rowRuns[row + 1]; ++r) {
        const int64_t from = std::max<int64_t>(mask.runs[r].start - maskLeft, 0);
        const int64_t to = std::min<int64_t>(mask.runs[r].end - maskLeft, columns);
        if (from < to) layPixels(out, cover, static_cast<int32_t>(from), static_cast<int32_t>(to), rgb);
      }
      continue;
    }
    for (int32_t i = 0; i < columns;) {
      // Most of a text's cell is blank: pass over eight blank pixels at a time.
      if (columns - i >= 8) {
        uint64_t eight = 0;
        // memcpy reads eight coverage bytes with no alignment demand; when fewer than eight
        // columns remain, pixels go one at a time.
        std::memcpy(&eight, cover + i, sizeof eight);
        if (eight == 0) {
          i += 8;
          continue;
        }
      }
      layPixels(out, cover, i, i + 1, rgb);
      ++i;
    }
  }
}

void drawMaskDisabled(PixelView target, int32_t x, int32_t y, const TextMask& mask, std::optional<TRect> clip) {
  // The white copy is drawn first, so the grey one lies over it where they overlap.
  drawMask(target, x + 1, y + 1, mask, kWhite, clip);
  drawMask(target, x, y, mask, kButtonShadow, clip);
}

void fillDisc(PixelView target, int32_t cx, int32_t cy, int32_t radius, uint32_t rgb) {
  // Pixel centres within radius + 0.5 of the centre make a round, symmetric disc.
  const int64_t limit = static_cast<int64_t>(radius) * radius + radius;
  for (int32_t dy = -radius; dy <= radius; ++dy) {
    int32_t half = 0;
    while (static_cast<int64_t>(half + 1) * (half + 1) + static_cast<int64_t>(dy) * dy <= limit) ++half;
    fillRect(target, {cx - half, cy + dy, cx + half + 1, cy + dy + 1}, rgb);
  }
}

void thickLine(PixelView target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, uint32_t rgb) {
  // A square stamp of the given thickness, moved one pixel at a time.
  const int32_t steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  const int32_t lo = -(thickness / 2);
  for (int32_t i = 0; i <= steps; ++i) {
    const int32_t x = steps == 0 ? x1 : x1 + (x2 - x1) * i / steps;
    const int32_t y = steps == 0 ? y1 : y1 + (y2 - y1) * i / steps;
    fillRect(target, {x + lo, y + lo, x + lo + thickness, y + lo + thickness}, rgb);
  }
}

void blit(PixelView target, int32_t x, int32_t y, const Bitmap& picture) {
  const TRect c = intersect(placed(x, y, picture.width(), picture.height()), bounds(target));
  if (c.Right <= c.Left) return;
  // The source row and column are found by subtracting the placement in 64 bits; pixels are copied
  // without blending.
  const auto bytes = static_cast<std::size_t>(c.Right - c.Left) * sizeof(uint32_t);
  for (int32_t py = c.Top; py < c.Bottom; ++py)
    std::memcpy(target.row(py) + c.Left, picture.row(static_cast<int32_t>(int64_t{py} - y)) + (int64_t{c.Left} - x),
                bytes);
}

TRect clipToTarget(PixelView target, TRect r) { return intersect(r, bounds(target)); }

}  // namespace platform::overlay
