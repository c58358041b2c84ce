#pragma once

#include <span>

namespace game {

class Character;

// How many of some people sit at a wheel with the driving logic, and how many of those are blocked
// ahead now, having been blocked long enough to back up or look for a way round.
struct TrafficCensus {
    int driven = 0;
    int stuck = 0;

    static TrafficCensus Of(std::span<Character* const> people);
};

}  // namespace game
