/*
 * Sets a solid black pen and a brush in the plane's colour, projects the model's vertices once
 * through projectPlane, then fills each face in table order. drawFace turns the face's letters
 * into the projected points.
 */
#include "render/plane_drawing.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "render/palette.h"
#include "render/plane_table.h"
#include "render/projection.h"

namespace render {
namespace {

// Draws one face from the letters of its string; the longest face has six.
void drawFace(platform::Canvas& c, const std::string& face, const ScreenPoints& screen) {
  std::array<platform::TPoint, table::kMaxFacePoints> points{};
  std::size_t n = 0;
  for (char letter : face) {
    const int k = letter - 'a';
    // Letters outside the projected array are skipped, and letters past the array's capacity are
    // dropped, so points never overflows. An empty string passes zero points to Polygon.
    if (k < 0 || k >= static_cast<int>(screen.size()) || n == points.size()) continue;
    points[n++] = screen[static_cast<std::size_t>(k)];
  }
  c.Polygon(std::span<const platform::TPoint>(points.data(), n));
}

}  // namespace

void drawoneplane(platform::Canvas& c, const PlaneModel& m, platform::TColor colour, int32_t x, int32_t y,
                  double heading, double roll, double pitch) {
  c.pen.style = platform::PenStyle::Solid;
  c.pen.color = palette::kBlack;
  c.pen.width = 1;
  c.brush.setColor(colour);
  const ScreenPoints screen = projectPlane(m, x, y, heading, roll, pitch);
  // facecount is clamped to the size of planefaces, so a bad count never indexes past the array.
  const int faces = std::clamp(m.facecount, 0, static_cast<int>(m.planefaces.size()));
  for (int k = 0; k < faces; ++k) drawFace(c, m.planefaces[static_cast<std::size_t>(k)], screen);
}

}  // namespace render
