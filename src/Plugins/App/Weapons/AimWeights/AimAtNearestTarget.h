#pragma once

#include "Plugins/App/Weapons/AimWeights/AimContext.h"
#include "Plugins/App/Weapons/TargetContainer.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

// The player's aiming aid, on the aim point: each frame it picks the best-ranked live character or
// car (the conditions, parameters and weight modifiers on its object and below decide) and, when
// the conditions let it look, puts the aim point on it; otherwise the point rests where it was made.
class AimAtNearestTarget : public engine::Behaviour {
public:
    // The current target, shown by the marker; none while the aid may not search.
    ITarget* Nearest() const { return _nearest.Get(); }

    // Negative when t1 ranks first. Scores are summed parameters, modified, then divided by the
    // target's weight; the higher wins and equal scores never compare equal.
    int Compare(const ITarget& t1, const ITarget& t2) const;
    // Alive, attackable by the player and within every parameter's limits.
    bool IsAppropriate(const ITarget& target) const;

protected:
    void Awake() override;
    void Update() override;

private:
    float Score(const ITarget& target) const;
    bool AllConditions(bool (IAimCondition::*check)(Player&)) const;

    engine::Handle<ITarget> _nearest;
    Player* _player = nullptr;
    glm::vec3 _initialLocalPosition{0.0f};
    TargetContainer* _targetContainer = nullptr;
    TargetContainer::Comparison _comparison;
    TargetContainer::Predicate _isAppropriate;
    std::vector<IAimCondition*> _aimConditions;
    std::vector<IAimParameter*> _aimParameters;
    AimContext _context;
    std::vector<IAimWeightModifier*> _aimWeightModifiers;
};

}  // namespace game
