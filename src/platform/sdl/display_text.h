#pragma once
// Texts reach the screen as UTF-8. Names from the network are often in a
// Windows code page rather than UTF-8; those bytes are shown as Latin-1 so
// that every name stays readable.
#include <string>
#include <string_view>

namespace platform {

bool isValidUtf8(std::string_view text);
std::string toDisplayUtf8(std::string_view text);

}  // namespace platform
