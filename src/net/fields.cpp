/*
 * Finds field n by skipping n colons, and parses a field as a 32-bit decimal by accumulating its
 * digits in 64 bits.
 */
#include "net/fields.h"

namespace net {

std::string_view getfield(std::string_view s, int n) {
  std::size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t colon = s.find(':', start);
    // With fewer than n colons the field lies past the end of the text, so it is empty.
    if (colon == std::string_view::npos) return {};
    start = colon + 1;
  }
  const std::size_t end = s.find(':', start);
  return s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::optional<int32_t> parseInt32(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // The magnitude may reach 2^31 only for a negative number.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Checking after every digit keeps the magnitude below 2^32, so the 64-bit sum cannot
    // overflow. "-2147483648" reaches the limit exactly and is accepted.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace net
