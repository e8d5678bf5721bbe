#include "render/plane_drawing.h"

#include <algorithm>
#include <span>

#include "render/plane_table.h"
#include "render/projection.h"

namespace render {
namespace {

int projectedCount(const PlaneModel& m) {
  return std::clamp(m.lastvertex - 'a' + 1, 0, static_cast<int>(m.planemodel.size()));
}

// Draws one face from the letters of its string; the longest face has six.
void drawFace(platform::Canvas& c, const std::string& face, const ScreenPoints& screen) {
  std::array<platform::TPoint, table::kMaxFacePoints> points{};
  std::size_t n = 0;
  for (char letter : face) {
    const int k = letter - 'a';
    if (k < 0 || k >= static_cast<int>(screen.size()) || n == points.size()) continue;
    points[n++] = screen[static_cast<std::size_t>(k)];
  }
  c.Polygon(std::span<const platform::TPoint>(points.data(), n));
}

}  // namespace

ScreenPoints projectPlane(const PlaneModel& m, int32_t x, int32_t y, double heading, double roll, double pitch) {
  const Attitude attitude = attitudeOf(toRadians(heading), toRadians(roll), toRadians(pitch));
  ScreenPoints screen{};
  const int n = projectedCount(m);
  for (int k = 0; k < n; ++k) {
    screen[static_cast<std::size_t>(k)] = project(m.planemodel[static_cast<std::size_t>(k)], x, y, attitude);
  }
  return screen;
}

void drawoneplane(platform::Canvas& c, const PlaneModel& m, platform::TColor colour, int32_t x, int32_t y,
                  double heading, double roll, double pitch) {
  c.pen.style = platform::PenStyle::Solid;
  c.pen.color = 0;
  c.pen.width = 1;
  c.brush.setColor(colour);
  const ScreenPoints screen = projectPlane(m, x, y, heading, roll, pitch);
  const int faces = std::clamp(m.facecount, 0, static_cast<int>(m.planefaces.size()));
  for (int k = 0; k < faces; ++k) drawFace(c, m.planefaces[static_cast<std::size_t>(k)], screen);
}

}  // namespace render
