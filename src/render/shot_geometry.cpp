#include "render/shot_geometry.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "world/round.h"

namespace render {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

struct Direction {
  long double cos, sin;
};

// The figures' points sit at fixed angles; their sines and cosines are taken
// once, in long double, rather than for every figure of every frame.
template <std::size_t N, typename AngleOf>
std::array<Direction, N> directions(AngleOf angleOf) {
  std::array<Direction, N> table{};
  for (std::size_t k = 0; k < N; ++k) {
    const long double a = angleOf(static_cast<int>(k) + 1);
    table[k] = {std::cos(a), std::sin(a)};
  }
  return table;
}

const std::array<Direction, 8>& spokeDirections() {
  static const auto table = directions<8>([](int j) { return j * kPi / 4; });
  return table;
}

const std::array<Direction, 20>& explosionDirections() {
  static const auto table = directions<20>([](int j) { return j * kPi / 10 + 0.1L; });
  return table;
}

const std::array<Direction, 10>& crateDirections() {
  static const auto table = directions<10>([](int j) { return j * kPi / 5; });
  return table;
}

// (Round(x + r cos a), Round(y + r sin a)), all in long double.
platform::TPoint polar(double x, double y, long double r, const Direction& d) {
  return platform::TPoint{world::Round(x + r * d.cos), world::Round(y + r * d.sin)};
}

}  // namespace

platform::TPoint shotCentre(double x, double y) { return platform::TPoint{world::Round(x), world::Round(y)}; }

platform::TPoint mineSpokeEnd(double x, double y, int j) {
  return polar(x, y, 7, spokeDirections()[static_cast<std::size_t>(j - 1) % 8]);
}

std::array<platform::TPoint, 20> explosionPoints(double x, double y, int32_t life) {
  // 25 - life in long double: no 32-bit overflow for any life.
  const long double base = (25.0L - life) / 20 * 5;
  const auto& dirs = explosionDirections();
  std::array<platform::TPoint, 20> points{};
  for (std::size_t k = 0; k < points.size(); ++k) {
    const int j = static_cast<int>(k) + 1;
    points[k] = polar(x, y, base * (1 + j % 2), dirs[k]);
  }
  return points;
}

namespace {

int32_t crateIntensityOf(int32_t life) {
  return world::Round(std::fabs(std::sin(static_cast<long double>(life) / 5)) * 255);
}

// Crates live 500 ticks, so every frame asks for the same few hundred
// lives: their intensities are worked out once, the rest as they come.
constexpr int32_t kTabledLives = 1024;

const std::array<uint8_t, kTabledLives>& tabledIntensities() {
  static const std::array<uint8_t, kTabledLives> table = [] {
    std::array<uint8_t, kTabledLives> t{};
    for (int32_t life = 0; life < kTabledLives; ++life) t[static_cast<std::size_t>(life)] = static_cast<uint8_t>(crateIntensityOf(life));
    return t;
  }();
  return table;
}

}  // namespace

int32_t crateIntensity(int32_t life) {
  if (life >= 0 && life < kTabledLives) return tabledIntensities()[static_cast<std::size_t>(life)];
  return crateIntensityOf(life);
}

std::array<platform::TPoint, 10> cratePoints(double x, double y) {
  const auto& dirs = crateDirections();
  std::array<platform::TPoint, 10> points{};
  for (std::size_t k = 0; k < points.size(); ++k) {
    const int j = static_cast<int>(k) + 1;
    points[k] = polar(x, y, 3 * (1 + j % 2), dirs[k]);
  }
  return points;
}

}  // namespace render
