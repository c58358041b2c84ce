/*
 * Picks a medkit band by health and a weapon by weighted roulette. The random number comes in as
 * an argument, so the same input gives the same choice.
 */
#include "Plugins/App/PickUps/PickupDropChoice.h"

#include "Engine/Core/Errors.h"

namespace game {

const DropSpawnConfig::MedkitDropChances& PickupDropChoice::BandFor(
    std::span<const DropSpawnConfig::MedkitDropChances> bands, float healthFraction) {
    if (bands.empty()) throw engine::ArgumentOutOfRangeException("index");
    // Relies on the highest band coming first: with minimums 0.7, 0.3 and 0, a health of 0.5 skips
    // the first and takes the second.
    for (const auto& band : bands)
        if (band.MinHpPercentage <= healthFraction) return band;
    return bands.front();
}

std::size_t PickupDropChoice::ChooseWeapon(std::span<const WeaponCandidate> candidates,
                                           std::vector<std::size_t>& roulette, float r01) {
    if (candidates.empty()) throw engine::ArgumentOutOfRangeException("candidates");
    roulette.clear();
    float total = 0.0f;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!IsShortOf(candidates[i])) continue;
        roulette.push_back(i);
        total += candidates[i].weight;
    }
    if (roulette.empty()) {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            roulette.push_back(i);
            total += candidates[i].weight;
        }
    }
    // With weights 0.5, 0.3 and 0.2 and the first kind well stocked, the total is 0.5. An r01 of
    // 0.7 gives 0.35, which passes 0.3 but not 0.5, so index 2 wins.
    const float r = r01 * total;
    float sum = 0.0f;
    for (std::size_t i : roulette) {
        sum += candidates[i].weight;
        if (r <= sum) return i;
    }
    // Rounding can leave the sum a hair below r = total.
    return roulette.back();
}

}  // namespace game
