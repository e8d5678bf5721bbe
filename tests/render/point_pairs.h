#pragma once
// Points compared and printed as (X, Y) pairs.
#include <cstdint>
#include <utility>

#include "platform/canvas/canvas.h"

namespace render_test {

using XY = std::pair<int32_t, int32_t>;
inline XY xy(platform::TPoint p) { return {p.X, p.Y}; }

}  // namespace render_test
