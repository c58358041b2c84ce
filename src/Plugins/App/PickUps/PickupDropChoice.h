#pragma once

#include "Plugins/App/PickUps/DropSpawnConfig.h"

#include <cstddef>
#include <span>
#include <vector>

namespace game {

// The choices a pickup spot makes, apart from the scene so they can be checked at their edges.
class PickupDropChoice {
public:
    struct WeaponCandidate {
        float weight = 0.0f;
        int reserve = 0;
        int maxAmmo = 0;
    };

    // The first band whose minimum the health fraction reaches; below every band, the first.
    // An empty list throws for "index".
    static const DropSpawnConfig::MedkitDropChances& BandFor(
        std::span<const DropSpawnConfig::MedkitDropChances> bands, float healthFraction);
    // r in 0..1, both ends included.
    static bool ChoosesMedkit(const DropSpawnConfig::MedkitDropChances& band, float r) {
        return r <= band.MedKitDropChance;
    }
    // The kinds whose reserve is at most half their maximum (in whole rounds) take part; when none
    // is, every kind does. r01 in 0..1 is scaled by the weights in play; the first kind whose
    // running sum reaches it wins. roulette is reused scratch space. An empty list throws.
    static std::size_t ChooseWeapon(std::span<const WeaponCandidate> candidates,
                                    std::vector<std::size_t>& roulette, float r01);
    static bool IsShortOf(const WeaponCandidate& candidate) {
        return candidate.reserve <= candidate.maxAmmo / 2;
    }
};

}  // namespace game
