#pragma once

#include <span>

namespace game {

class Character;

// How many of some people are running away (their behaviour is in its run-away state) and how
// many are fighting (in an armed state), for summaries and overlays.
struct BehaviourCensus {
    int count = 0;
    int fleeing = 0;
    int fighting = 0;

    static BehaviourCensus Of(std::span<Character* const> people);
};

}  // namespace game
