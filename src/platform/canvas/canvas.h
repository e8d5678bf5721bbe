#pragma once
// A software canvas over a Bitmap, with one current pen, brush, font name and
// pen position kept from one operation to the next. Figures follow the rules
// of the classic window-system canvas: a rectangle or ellipse from (x1, y1)
// to (x2, y2) leaves the right column and bottom row uncovered, LineTo does
// not draw its end point, Polygon closes back to the first point and fills
// by the even-odd rule. Every figure is clipped to the bitmap first, so any
// 32-bit coordinates are safe and cost no more than what is visible. The pen
// width widens lines and polygon edges; the outlines of rectangles and
// ellipses stay one pixel wide (the game widens the pen only for lines).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/canvas/bitmap.h"

namespace platform {

// A colour as the game writes it: red in the low byte, then green, then blue.
using TColor = int32_t;
constexpr TColor rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
// 0x00BBGGRR to the bitmap's 0x00RRGGBB.
constexpr uint32_t toPixel(TColor c) {
  const auto u = static_cast<uint32_t>(c);
  return ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct TPoint {
  int32_t X = 0, Y = 0;
};
struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct Pen {
  PenStyle style = PenStyle::Solid;
  TColor color = 0;
  int32_t width = 1;
};

struct Brush {
  BrushStyle style = BrushStyle::Solid;
  TColor color = rgb(255, 255, 255);
  // Setting a brush colour makes the brush solid again.
  void setColor(TColor c) {
    color = c;
    style = BrushStyle::Solid;
  }
};

// Draws text for TextOut. The canvas alone knows no fonts; the window layer
// supplies one. Without a renderer TextOut draws nothing.
class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  // Draws text with its top-left corner at (x, y) in the given colour, only
  // the letters' pixels (a clear brush), clipped to the bitmap.
  virtual void drawText(Bitmap& target, int32_t x, int32_t y, std::string_view text, TColor color) = 0;
  // Width and height in pixels of the box the text occupies; TextOut fills it
  // with a solid brush and moves the pen position past it. A renderer that
  // does not know it answers (0, 0), and then no box is filled.
  virtual TPoint textExtent(std::string_view /*text*/) { return {0, 0}; }
};

class Canvas {
 public:
  explicit Canvas(Bitmap& target) : target_(&target) {}

  Pen pen;
  Brush brush;
  std::string fontName = "MS Sans Serif";
  TColor fontColor = 0;  // the window-text colour, black

  void setTextRenderer(TextRenderer* renderer) { text_ = renderer; }
  Bitmap& bitmap() { return *target_; }
  TPoint penPos() const { return penPos_; }

  // Copies source rectangle of `source` onto dest of this canvas. Both
  // rectangles have the same size in every use; pixels outside either
  // bitmap are left alone.
  void CopyRect(TRect dest, const Canvas& source, TRect sourceRect);
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Polygon(std::span<const TPoint> points);
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  void TextOut(int32_t x, int32_t y, std::string_view text);

 private:
  Bitmap* target_;
  TextRenderer* text_ = nullptr;
  TPoint penPos_;
};

}  // namespace platform
