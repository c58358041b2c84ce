#pragma once

#include <cstdint>
#include <string>

namespace game {

// One row of a leaderboard; places start at 1.
struct LeaderboardPlayer {
    std::string Name;
    std::int64_t Score = 0;
    int Place = 0;
    bool IsLocal = false;

    static LeaderboardPlayer Remote(std::string name, std::int64_t score, int place) {
        return {std::move(name), score, place, false};
    }
    static LeaderboardPlayer Local(std::string name, std::int64_t score, int place) {
        return {std::move(name), score, place, true};
    }
};

}  // namespace game
