#pragma once
// The biplane as it is stored before scaling: 26 vertices 'a'..'z' and the
// nine faces, each named by its vertices in outline order. x runs along the
// fuselage toward the nose, y along the wings, z toward the upper wing.
#include <array>
#include <string_view>

namespace render::table {

struct StoredVertex {
  double x, y, z;
};

inline constexpr std::array<StoredVertex, 26> kStoredVertices{{
    {5, 20, -4},    // a  lower wing
    {-3, 18, -4},   // b
    {-3, -18, -4},  // c
    {5, -20, -4},   // d
    {6, 0, -4},     // e  lower wing, centre front
    {-2, 0, -4},    // f  lower wing, centre rear
    {7, 22, 8},     // g  upper wing
    {-1, 20, 8},    // h
    {7, -22, 8},    // i
    {-1, -20, 8},   // j
    {8, 0, 8},      // k  upper wing, centre front
    {0, 0, 8},      // l  upper wing, centre rear
    {12, 5, 0},     // m  fuselage, nose
    {12, -5, 0},    // n
    {-4, 3, 0},     // o  fuselage
    {-4, -3, 0},    // p
    {-21, 0, 1},    // q  tail end
    {-25, 0, 8},    // r  fin
    {-20, 0, 8},    // s
    {-15, 0, 3},    // t
    {12, 0, 5},     // u  nose, top
    {12, 0, -3},    // v  nose, bottom
    {-21, 8, 0},    // w  tailplane
    {-14, 6, 0},    // x
    {-14, -6, 0},   // y
    {-21, -8, 0},   // z
}};

// Painted in this order, so later faces cover earlier ones: tailplane first,
// nose face last. The tenth slot is kept empty.
inline constexpr std::array<std::string_view, 10> kFaces{
    "wxyz",    // tailplane
    "abfe",    // lower wing, half at positive y
    "edcf",    // lower wing, half at negative y
    "moqpn",   // fuselage outline in the wing plane
    "qrstuv",  // fuselage side with the fin
    "felk",    // centre section; its outline crosses itself
    "ghlk",    // upper wing, half at positive y
    "ijlk",    // upper wing, half at negative y
    "munv",    // nose face
    "",
};

inline constexpr int kFaceCount = 9;
inline constexpr char kLastVertex = 'z';
inline constexpr long double kModelScale = 0.8L;
// The longest face has this many vertices.
inline constexpr std::size_t kMaxFacePoints = 6;

}  // namespace render::table
