#pragma once

namespace game {

class WeaponConfig;

// A kind a character starts with and its starting reserve.
struct ProjectileCount {
    const WeaponConfig* Type = nullptr;
    int Count = 0;
};

}  // namespace game
