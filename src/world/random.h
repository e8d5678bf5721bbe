#pragma once
// Random(n): the game's 32-bit linear congruential generator. Every copy draws
// its own numbers; whatever others must see is broadcast, so copies never need
// to agree on the sequence, but the generator itself is exact.
#include <cstdint>

namespace world {

class Random {
 public:
  explicit Random(uint32_t seed = 0) : seed_(seed) {}

  // An integer from 0 to n - 1, and 0 for n <= 0. The seed moves on every call.
  int32_t operator()(int32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >> 32);
  }

  uint32_t seed() const { return seed_; }
  void setSeed(uint32_t seed) { seed_ = seed; }

 private:
  uint32_t seed_;
};

}  // namespace world
