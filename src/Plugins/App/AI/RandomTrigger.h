#pragma once

#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

#include <span>

namespace engine {
class RandomGenerator;
}

namespace game {

// One of several triggers a decision may fire, with its share of the draws.
struct RandomTrigger {
    EasyTriggerRef Trigger = nullptr;
    float Probability = 0.0f;
};

class RandomTriggerExt {
public:
    // The first entry whose interval [a, a + Probability] (a: the sum before it) holds value; the
    // first entry when none does. An empty list is an ArgumentException.
    static EasyTriggerRef Get(std::span<const RandomTrigger> triggers, float value);
    // With a draw in [0, 1].
    static EasyTriggerRef Get(std::span<const RandomTrigger> triggers, engine::RandomGenerator& random);
};

}  // namespace game
