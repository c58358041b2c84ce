/*
 * Turns a draw into an entry by running sum: with probabilities 0.25 and 0.5, a draw of 0.6 passes
 * 0.25 and stops at 0.75, the second entry.
 */
#include "Plugins/App/AI/BehaviourDistribution.h"

#include "Engine/Core/Errors.h"

namespace game {

const BehaviourDistribution::Entry& BehaviourDistribution::ChooseEntry(float value) const {
    if (_behaviours.empty())
        throw engine::InvalidOperationException("Behaviour distribution has no entries.");
    float sum = 0.0f;
    for (const Entry& entry : _behaviours) {
        sum += entry.Probability;
        if (value <= sum) return entry;
    }
    return _behaviours.front();
}

}  // namespace game
