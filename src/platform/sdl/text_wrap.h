#pragma once
// Breaks a text into lines no wider than a given width, at blanks, as a
// message box or a multi-line caption does. Line breaks in the text are kept.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using TextMeasure = std::function<int32_t(std::string_view)>;

// A word wider than a whole line is cut between characters when
// `breakLongWords` is set, and left whole (to be clipped) otherwise.
std::vector<std::string> wrapText(std::string_view text, int32_t maxWidth, const TextMeasure& measure,
                                  bool breakLongWords);

}  // namespace platform
