/*
 * Converts between dotted-quad text and Ipv4's packed 32-bit value, most significant octet first.
 */
#include "platform/socket/ipv4.h"

namespace platform {

namespace {

// One number of a dotted quad: 1 to 3 digits, at most 255.
std::optional<uint32_t> parseOctet(std::string_view part) {
  // At most three digits, so "0255" fails, while leading zeros such as "010" read as 10.
  if (part.empty() || part.size() > 3) return std::nullopt;
  uint32_t v = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<uint32_t>(c - '0');
  }
  if (v > 255) return std::nullopt;
  return v;
}

}  // namespace

std::optional<Ipv4> parseIpv4(std::string_view text) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t dot = text.find('.');
    const bool last = i == 3;
    // Exactly three dots: each of the first three parts needs one after it, and the fourth has
    // none.
    if (last != (dot == std::string_view::npos)) return std::nullopt;
    const auto octet = parseOctet(text.substr(0, dot));
    if (!octet) return std::nullopt;
    value = (value << 8) | *octet;
    text = last ? std::string_view{} : text.substr(dot + 1);
  }
  return Ipv4{value};
}

std::string formatIpv4(Ipv4 a) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (shift != 24) s.push_back('.');
    s += std::to_string((a.value >> shift) & 0xFFu);
  }
  return s;
}

}  // namespace platform
