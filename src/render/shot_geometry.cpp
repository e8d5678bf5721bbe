#include "render/shot_geometry.h"

#include <cmath>
#include <numbers>

#include "world/round.h"

namespace render {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// (Round(x + r cos a), Round(y + r sin a)), all in long double.
platform::TPoint polar(double x, double y, long double r, long double a) {
  return platform::TPoint{world::Round(x + r * std::cos(a)), world::Round(y + r * std::sin(a))};
}

}  // namespace

platform::TPoint shotCentre(double x, double y) { return platform::TPoint{world::Round(x), world::Round(y)}; }

platform::TPoint mineSpokeEnd(double x, double y, int j) { return polar(x, y, 7, j * kPi / 4); }

std::array<platform::TPoint, 20> explosionPoints(double x, double y, int32_t life) {
  // 25 - life in long double: no 32-bit overflow for any life.
  const long double base = (25.0L - life) / 20 * 5;
  std::array<platform::TPoint, 20> points{};
  for (int j = 1; j <= 20; ++j) {
    points[static_cast<std::size_t>(j - 1)] = polar(x, y, base * (1 + j % 2), j * kPi / 10 + 0.1L);
  }
  return points;
}

int32_t crateIntensity(int32_t life) {
  return world::Round(std::fabs(std::sin(static_cast<long double>(life) / 5)) * 255);
}

std::array<platform::TPoint, 10> cratePoints(double x, double y) {
  std::array<platform::TPoint, 10> points{};
  for (int j = 1; j <= 10; ++j) points[static_cast<std::size_t>(j - 1)] = polar(x, y, 3 * (1 + j % 2), j * kPi / 5);
  return points;
}

}  // namespace render
