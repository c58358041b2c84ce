/*
 * Picks a trigger by laying the probabilities end to end and finding the stretch that holds the
 * value.
 */
#include "Plugins/App/AI/RandomTrigger.h"

#include "Engine/Core/Errors.h"
#include "Engine/Util/RandomGenerator.h"

namespace game {

EasyTriggerRef RandomTriggerExt::Get(std::span<const RandomTrigger> triggers, float value) {
    if (triggers.empty())
        throw engine::ArgumentException("List has to contain at least one element.", "triggers");
    float lower = 0.0f;
    for (const RandomTrigger& entry : triggers) {
        const float upper = lower + entry.Probability;
        // Both ends count, so with shares 0.3 and 0.7 a value of 0.3 goes to the first entry.
        if (lower <= value && value <= upper) return entry.Trigger;
        lower = upper;
    }
    // With shares 0.2 and 0.3 a value of 0.9 lands here, so the first entry also receives the
    // unassigned half.
    return triggers.front().Trigger;
}

EasyTriggerRef RandomTriggerExt::Get(std::span<const RandomTrigger> triggers,
                                     engine::RandomGenerator& random) {
    return Get(triggers, random.Value01());
}

}  // namespace game
