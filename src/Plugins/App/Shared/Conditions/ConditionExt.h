#pragma once

#include "Engine/Core/Errors.h"

#include <cstddef>

namespace game {

// Conditions are read in list order and the first false one ends the walk: later ones are not
// evaluated. An empty list holds.
class ConditionExt {
public:
    template <class List>
    static bool AreAllMet(const List& conditions) {
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            if (!Element(conditions, i).IsMet()) return false;
        }
        return true;
    }

    template <class List, class T>
    static bool AreAllMet(const List& conditions, const T& args) {
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            if (!Element(conditions, i).IsMet(args)) return false;
        }
        return true;
    }

private:
    // An unset slot in designer data is an error, not a pass.
    template <class List>
    static const auto& Element(const List& conditions, std::size_t i) {
        const auto& condition = conditions[i];
        if (!condition)
            throw engine::ArgumentNullException("conditions", "A condition in the list is not set.");
        return *condition;
    }
};

}  // namespace game
