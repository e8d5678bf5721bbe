#pragma once
// 32-bit integer arithmetic that wraps as two's complement. Peers can send any
// 32-bit value, so sums and products of network numbers must never overflow
// into undefined behaviour.
#include <cstdint>

namespace world {

constexpr int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
constexpr int32_t add32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
constexpr int32_t sub32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
constexpr int32_t mul32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
constexpr int32_t neg32(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
// |a| without the overflow at INT32_MIN (which stays INT32_MIN, as the hardware gives it).
constexpr int32_t abs32(int32_t a) { return a < 0 ? neg32(a) : a; }

}  // namespace world
