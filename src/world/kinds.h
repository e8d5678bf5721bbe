#pragma once
// The kind codes of the shot table: every moving or short-lived object of the
// world is a shot of one of these kinds.
#include <cstdint>

namespace world {

inline constexpr int32_t kBullet = -5;
inline constexpr int32_t kMine = -15;
inline constexpr int32_t kHealthPack = 20;
inline constexpr int32_t kExplosion = 100;
inline constexpr int32_t kTaunt = 111;
inline constexpr int32_t kSmoke = 200;
inline constexpr int32_t kWeaponCrate = 300;
inline constexpr int32_t kFreeSlot = -1000;
// Every slot holds this from start-up until the first world tick frees it.
inline constexpr int32_t kStartupPlaceholder = -1;

// A roster slot whose id is this is free.
inline constexpr int32_t kFreeId = -1;

}  // namespace world
