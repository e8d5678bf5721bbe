// The canvas keeps the drawing state and turns each figure into clipped
// raster work; see raster.h for the pixel rules.
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cstring>

#include "platform/canvas/raster.h"
#include "world/wrap32.h"

namespace platform {
namespace {

using raster::Point64;
using raster::Span;

// Rows or columns `count` long starting at `dest` and `source` that fall
// inside both [0, destSize) and [0, sourceSize), as offsets from the start.
Span copyOffsets(int64_t dest, int64_t source, int64_t count, int64_t destSize, int64_t sourceSize) {
  const int64_t first = std::max({int64_t{0}, -dest, -source});
  const int64_t last = std::min({count - 1, destSize - 1 - dest, sourceSize - 1 - source});
  return {first, last};
}

}  // namespace

void Canvas::CopyRect(TRect dest, const Canvas& source, TRect sourceRect) {
  const Bitmap& from = *source.target_;
  Bitmap& to = *target_;
  // Rectangles of unequal size copy their common top-left part, unscaled.
  const int64_t width = std::min(int64_t{dest.Right} - dest.Left, int64_t{sourceRect.Right} - sourceRect.Left);
  const int64_t height = std::min(int64_t{dest.Bottom} - dest.Top, int64_t{sourceRect.Bottom} - sourceRect.Top);
  const Span cols = copyOffsets(dest.Left, sourceRect.Left, width, to.width(), from.width());
  const Span rows = copyOffsets(dest.Top, sourceRect.Top, height, to.height(), from.height());
  if (cols.empty() || rows.empty()) return;
  const auto bytes = static_cast<std::size_t>(cols.last - cols.first + 1) * sizeof(uint32_t);
  // Copying within one bitmap downwards must start from the bottom row.
  const bool upwards = &from == &to && dest.Top > sourceRect.Top;
  for (int64_t k = 0; k <= rows.last - rows.first; ++k) {
    const int64_t r = upwards ? rows.last - k : rows.first + k;
    const uint32_t* src = from.row(static_cast<int32_t>(sourceRect.Top + r)) + (sourceRect.Left + cols.first);
    uint32_t* dst = to.row(static_cast<int32_t>(dest.Top + r)) + (dest.Left + cols.first);
    std::memmove(dst, src, bytes);
  }
}

void Canvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The box covers left .. right - 1 and top .. bottom - 1.
  const int64_t left = std::min(x1, x2), right = int64_t{std::max(x1, x2)} - 1;
  const int64_t top = std::min(y1, y2), bottom = int64_t{std::max(y1, y2)} - 1;
  if (left > right || top > bottom) return;
  Bitmap& b = *target_;
  const bool outline = pen.style == PenStyle::Solid, fill = brush.style == BrushStyle::Solid;
  if (fill) {
    const int64_t inset = outline ? 1 : 0;
    raster::fillBox(b, left + inset, top + inset, right - inset, bottom - inset, toPixel(brush.color));
  }
  if (!outline) return;
  const uint32_t ink = toPixel(pen.color);
  raster::fillBox(b, left, top, right, top, ink);
  raster::fillBox(b, left, bottom, right, bottom, ink);
  raster::fillBox(b, left, top, left, bottom, ink);
  raster::fillBox(b, right, top, right, bottom, ink);
}

void Canvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  raster::EllipseColours colours;
  colours.inside = brush.style == BrushStyle::Solid;
  colours.insidePixel = toPixel(brush.color);
  // Without a pen the brush covers the rim as well.
  colours.outline = pen.style == PenStyle::Solid || colours.inside;
  colours.outlinePixel = pen.style == PenStyle::Solid ? toPixel(pen.color) : colours.insidePixel;
  raster::drawEllipse(*target_, raster::EllipseRows(x1, y1, x2, y2), colours);
}

void Canvas::Polygon(std::span<const TPoint> points) {
  if (points.empty()) return;
  if (brush.style == BrushStyle::Solid) raster::fillEvenOdd(*target_, points, toPixel(brush.color));
  if (pen.style == PenStyle::Solid) raster::drawOutline(*target_, points, toPixel(pen.color), pen.width);
}

void Canvas::MoveTo(int32_t x, int32_t y) { penPos_ = {x, y}; }

void Canvas::LineTo(int32_t x, int32_t y) {
  if (pen.style == PenStyle::Solid)
    raster::drawLine(*target_, {penPos_.X, penPos_.Y}, {x, y}, false, toPixel(pen.color), pen.width);
  penPos_ = {x, y};
}

void Canvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  if (!text_) return;
  const TPoint extent = text_->textExtent(text);
  if (brush.style == BrushStyle::Solid && extent.X > 0 && extent.Y > 0)
    raster::fillBox(*target_, x, y, int64_t{x} + extent.X - 1, int64_t{y} + extent.Y - 1, toPixel(brush.color));
  text_->drawText(*target_, x, y, text, fontColor);
  penPos_ = {world::add32(x, extent.X), y};
}

}  // namespace platform
