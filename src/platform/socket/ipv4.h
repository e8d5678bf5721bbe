#pragma once
// IPv4 addresses as plain numbers, free of any socket header, so the game's
// network layer can hold and compare them.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// a.b.c.d is held as (a << 24) | (b << 16) | (c << 8) | d.
struct Ipv4 {
  uint32_t value = 0;
  auto operator<=>(const Ipv4&) const = default;
};

inline constexpr Ipv4 kLoopbackAddress{0x7F000001u};        // 127.0.0.1
inline constexpr Ipv4 kLoopbackBroadcast{0x7FFFFFFFu};      // 127.255.255.255
inline constexpr Ipv4 kLimitedBroadcast{0xFFFFFFFFu};       // 255.255.255.255

// Strict dotted quad: four decimal numbers 0..255 joined by ".", nothing else.
std::optional<Ipv4> parseIpv4(std::string_view text);
// "%d.%d.%d.%d".
std::string formatIpv4(Ipv4 address);

constexpr bool isLoopback(Ipv4 a) { return (a.value >> 24) == 127; }

}  // namespace platform
