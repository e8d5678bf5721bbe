/*
 * Lays out the slot through panelLayout, then draws an outline frame in black. When health is
 * positive it adds a filled bar in the plane's colour, and finally writes the name and kill count
 * in arial over a clear brush.
 */
#include "render/player_panel.h"

#include <string>

#include "render/palette.h"
#include "render/panel_layout.h"

namespace render {

void drawplaneinfo(platform::Canvas& c, platform::TColor colour, int slot, int32_t health, std::string_view name,
                   int32_t kills, int32_t W, int32_t H) {
  const PanelLayout p = panelLayout(slot, health, W, H);
  c.pen.color = palette::kBlack;
  // The clear brush leaves the frame unfilled.
  c.brush.style = platform::BrushStyle::Clear;
  c.Rectangle(p.frame.Left, p.frame.Top, p.frame.Right, p.frame.Bottom);
  c.pen.color = colour;
  // The pen is already in the plane's colour, so the bar's edge matches its fill.
  if (p.hasBar) {
    c.brush.setColor(colour);
    c.Rectangle(p.bar.Left, p.bar.Top, p.bar.Right, p.bar.Bottom);
  }
  c.fontName = "arial";
  c.brush.style = platform::BrushStyle::Clear;
  c.TextOut(p.namePos.X, p.namePos.Y, name);
  c.TextOut(p.killsPos.X, p.killsPos.Y, std::to_string(kills));
}

}  // namespace render
