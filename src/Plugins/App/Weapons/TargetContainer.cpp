/*
 * Gathers characters and cars from the sets found at Awake, keeps those a predicate accepts and
 * picks the best by the caller's ranking.
 */
#include "Plugins/App/Weapons/TargetContainer.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/Car.h"

#include "Engine/Core/World.h"

namespace game {

void TargetContainer::Awake() {
    GetWorld().FindObjectsOfType(_characterSets);
    GetWorld().FindObjectsOfType(_carSets);
}

void TargetContainer::AddIfAppropriate(ITarget& target, const Predicate& isAppropriate) {
    if (isAppropriate(target)) _appropriate.push_back(&target);
}

bool TargetContainer::TryGetNearest(ITarget*& target, const Comparison& comparison,
                                    const Predicate& isAppropriate) {
    // The list is a member only so that its capacity is reused. A predicate or comparison must not
    // call this method again, as that would clear the list in mid-use.
    _appropriate.clear();
    for (const auto* set : _characterSets)
        for (Character* character : set->Objects()) AddIfAppropriate(*character, isAppropriate);
    for (const auto* set : _carSets)
        for (Car* car : set->Objects()) AddIfAppropriate(car->Target(), isAppropriate);
    // Ranked by distances 5, 3 and 3, the second displaces the first and the third, merely equal,
    // does not.
    target = nullptr;
    // Only the best is wanted: one pass instead of a sort, which a rule that never answers
    // "equal" would not survive.
    for (ITarget* candidate : _appropriate)
        if (target == nullptr || comparison(*candidate, *target) < 0) target = candidate;
    return target != nullptr;
}

void TargetContainer::GetCars(std::vector<Car*>& cars) const {
    for (const auto* set : _carSets) cars.insert(cars.end(), set->Objects().begin(), set->Objects().end());
}

}  // namespace game
