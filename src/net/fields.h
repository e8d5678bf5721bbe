#pragma once
// Reading the fields of a message text: the n-th field and its number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace net {

// Field n of a message (tag included in s): the characters after the n-th ":"
// up to the next ":". Field 1 is the first after the tag; n = 0 gives the tag.
// A last field that no ":" closes runs to the end of the text; a field past
// the end of the text is empty. Never reads beyond s.
std::string_view getfield(std::string_view s, int n);

// A 32-bit signed decimal: an optional "-", then one or more digits (leading
// zeros are accepted). No "+", no blanks, no other base, nothing after the
// digits; values outside -2147483648 .. 2147483647 are refused.
std::optional<int32_t> parseInt32(std::string_view text);

// The number in field n, if it is one.
inline std::optional<int32_t> intField(std::string_view s, int n) { return parseInt32(getfield(s, n)); }

}  // namespace net
