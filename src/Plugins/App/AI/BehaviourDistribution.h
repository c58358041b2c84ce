#pragma once

#include <vector>

namespace game {

class AppearanceCollection;
class BehaviourType;

// Which behaviours the people of a place run, how often, and the looks each may wear.
class BehaviourDistribution {
public:
    struct Entry {
        const BehaviourType* Type = nullptr;
        // Meant to add up to 1 over the entries; nothing checks it.
        float Probability = 1.0f;
        // None: the person keeps the look it has.
        const AppearanceCollection* Appearances = nullptr;
    };

    BehaviourDistribution() = default;
    explicit BehaviourDistribution(std::vector<Entry> behaviours) : _behaviours(std::move(behaviours)) {}

    const std::vector<Entry>& Behaviours() const { return _behaviours; }

    // The first entry whose running sum of probabilities reaches value (a draw in [0, 1]); the
    // first entry when the sum stays below it. An empty distribution is an InvalidOperationException.
    const Entry& ChooseEntry(float value) const;

private:
    std::vector<Entry> _behaviours;
};

}  // namespace game
