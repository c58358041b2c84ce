/*
 * Sorts tiers by minimum and finds the one a score falls in. A tier runs from its minimum up to,
 * but not including, the next one's, so at most one tier matches and GetIndexFor can return the
 * first.
 */
#include "Plugins/App/MoneyAndScores/Leaderboards/OrderedTiers.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace game {

OrderedTiers::OrderedTiers(std::vector<Tier> tiers) : _tiers(std::move(tiers)) {
    std::stable_sort(_tiers.begin(), _tiers.end(),
                     [](const Tier& a, const Tier& b) { return a.MinScore() < b.MinScore(); });
}

const Tier& OrderedTiers::GetAt(int index) const {
    if (index < 0 || index >= Count())
        throw engine::ArgumentOutOfRangeException("index", "Index was out of range.", std::to_string(index));
    return _tiers[static_cast<std::size_t>(index)];
}

int OrderedTiers::GetIndexFor(std::int64_t score) const {
    for (int i = 0; i < Count(); ++i)
        if (Includes(i, score)) return i;
    throw engine::ArgumentException(fmt::format("There is not tier for score {0}.", score));
}

bool OrderedTiers::Includes(int tierIndex, std::int64_t score) const {
    const Tier& tier = GetAt(tierIndex);
    if (score < tier.MinScore()) return false;
    // With minimums 0, 100 and 500, scores 100 and 499 fall in index 1. Of tiers with equal
    // minimums only the last includes scores.
    return !HasNext(tierIndex) || score < GetAt(tierIndex + 1).MinScore();
}

}  // namespace game
