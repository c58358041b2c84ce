#pragma once

#include "Plugins/App/Factories/ObjectSet.h"

#include "Engine/Core/Behaviour.h"

#include <functional>
#include <vector>

namespace game {

class Car;
class Character;
class ITarget;

// Every live character and car of the scene as targets: the sets of them present when the
// container is created (later sets are not seen; their contents change as people and cars come
// and go).
class TargetContainer : public engine::Behaviour {
public:
    // Negative: the first ranks before the second.
    using Comparison = std::function<int(const ITarget&, const ITarget&)>;
    using Predicate = std::function<bool(const ITarget&)>;

    // The best-ranked appropriate character or car target (a car counts by its Target); false
    // when none is appropriate. Equal ranks keep the one found first.
    bool TryGetNearest(ITarget*& target, const Comparison& comparison, const Predicate& isAppropriate);
    // Adds every car of every set, without clearing or filtering.
    void GetCars(std::vector<Car*>& cars) const;

protected:
    void Awake() override;

private:
    void AddIfAppropriate(ITarget& target, const Predicate& isAppropriate);

    std::vector<ITarget*> _appropriate;
    std::vector<factories::ObjectSet<Character>*> _characterSets;
    std::vector<factories::ObjectSet<Car>*> _carSets;
};

}  // namespace game
