/*
 * Reads minimum scores from text and sorts the tiers by them. MinScore and ValidateMinScore share
 * one parser, but only validation tells unreadable text from a real 0.
 */
#include "Plugins/App/MoneyAndScores/Leaderboards/LeaderboardTiers.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace game {

namespace {

// The whole text must be the number.
std::optional<std::int64_t> Parse(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and takes no plus sign, so "+5" and "5 " are refused, as is a
    // number beyond 64 bits.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

}  // namespace

std::int64_t LeaderboardTiers::Tier::MinScore() const {
    return Parse(_minScore).value_or(0);
}

bool LeaderboardTiers::Tier::ValidateMinScore(const std::string& minScore, std::string& error) {
    const std::optional<std::int64_t> value = Parse(minScore);
    if (!value) {
        error = "Can't parse min score.";
        return false;
    }
    if (*value < 0) {
        error = "Min score should be non-negative.";
        return false;
    }
    error.clear();
    return true;
}

void LeaderboardTiers::Sort() {
    // Stable: tiers with equal minimums keep their order.
    std::stable_sort(_tiers.begin(), _tiers.end(),
                     [](const Tier& a, const Tier& b) { return a.MinScore() > b.MinScore(); });
}

}  // namespace game
