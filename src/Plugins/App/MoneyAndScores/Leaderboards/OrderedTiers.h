#pragma once

#include "Plugins/App/MoneyAndScores/Leaderboards/Tier.h"

#include <cstdint>
#include <vector>

namespace game {

// Tiers from the lowest minimum up; the last one has no upper end.
class OrderedTiers {
public:
    OrderedTiers() = default;
    // Sorted here, keeping the order of equal minimums.
    explicit OrderedTiers(std::vector<Tier> tiers);

    int Count() const { return static_cast<int>(_tiers.size()); }
    const Tier& GetAt(int index) const;
    // Throws ArgumentException "There is not tier for score {0}." below the lowest minimum.
    int GetIndexFor(std::int64_t score) const;
    bool Includes(int tierIndex, std::int64_t score) const;
    bool HasNext(int tierIndex) const { return tierIndex + 1 < Count(); }

private:
    std::vector<Tier> _tiers;
};

}  // namespace game
