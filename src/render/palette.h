#pragma once
// The few fixed colours of the shot figures and panels, as TColor values.
#include "platform/canvas/canvas.h"

namespace render::palette {

inline constexpr platform::TColor kBlack = platform::rgb(0, 0, 0);
inline constexpr platform::TColor kWhite = platform::rgb(255, 255, 255);
inline constexpr platform::TColor kRed = platform::rgb(255, 0, 0);
inline constexpr platform::TColor kYellow = platform::rgb(255, 255, 0);
inline constexpr platform::TColor kGrey = platform::rgb(170, 170, 170);

}  // namespace render::palette
