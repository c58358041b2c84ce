#pragma once

#include <vector>

namespace game {

class WeaponConfig;

// What a pickup spot reveals: a medkit by the player's health band, otherwise a weapon kind by
// weight among those he is short of.
struct DropSpawnConfig {
    struct MedkitDropChances {
        float MinHpPercentage = 0.0f;  // of the maximum, 0..1
        float MedKitDropChance = 0.0f;
        float WeaponDropChance() const { return 1.0f - MedKitDropChance; }
    };
    struct WeaponDropChances {
        const game::WeaponConfig* WeaponConfig = nullptr;
        float DropChance = 0.0f;
    };

    // Highest band first.
    std::vector<MedkitDropChances> MedkitDrop;
    // Weights summing to 1.
    std::vector<WeaponDropChances> WeaponDrop;
    float CooldownTime = 10.0f;
};

}  // namespace game
