/*
 * Ranks the targets in the container each frame and moves this object onto the winner. Update asks
 * the conditions first, then hands the container two callbacks: IsAppropriate filters and Compare
 * orders by Score. The chosen target is kept in _nearest, which feeds the next frame's context, so
 * a modifier can treat the current target differently from its rivals.
 */
#include "Plugins/App/Weapons/AimWeights/AimAtNearestTarget.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Characters/TeamExt.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <cmath>

namespace game {

void AimAtNearestTarget::Awake() {
    ValidationExtensions::RequireAnywhere(this, _player);
    ValidationExtensions::RequireAnywhere(this, _targetContainer);
    _initialLocalPosition = GetTransform().LocalPosition();
    GetGameObject().GetComponentsInChildren(_aimConditions);
    GetGameObject().GetComponentsInChildren(_aimParameters);
    GetGameObject().GetComponentsInChildren(_aimWeightModifiers);
    _context.Player = &_player->GetCharacter();
    _comparison = [this](const ITarget& t1, const ITarget& t2) { return Compare(t1, t2); };
    _isAppropriate = [this](const ITarget& target) { return IsAppropriate(target); };
}

bool AimAtNearestTarget::IsAppropriate(const ITarget& target) const {
    // A weight that is not a positive number would make the score meaningless.
    if (!target.IsActive() || !(target.Weight() > 0.0f) || !std::isfinite(target.Weight())) return false;
    if (!TeamExt::CanAttack(*_context.Player, target)) return false;
    for (const IAimParameter* parameter : _aimParameters)
        if (!parameter->IsAppropriate(target, _context)) return false;
    return true;
}

float AimAtNearestTarget::Score(const ITarget& target) const {
    float score = 0.0f;
    for (const IAimParameter* parameter : _aimParameters) score += parameter->GetValue(target, _context);
    for (const IAimWeightModifier* modifier : _aimWeightModifiers) modifier->Apply(target, score, _context);
    // With scores at or below 0, a larger weight pulls the result towards 0 and so favours the
    // target: -0.6 at weight 2 gives -0.3 and beats -0.5 at weight 1.
    return score / target.Weight();
}

// Inappropriate targets rank last and tie among themselves, so Score runs only on targets whose
// weight has passed the check. Scores of -0.3 and -0.5 give a difference of -0.2, hence -1: t1
// first.
int AimAtNearestTarget::Compare(const ITarget& t1, const ITarget& t2) const {
    const bool a = IsAppropriate(t1);
    const bool b = IsAppropriate(t2);
    if (a && !b) return -1;
    if (!a) return b ? 1 : 0;
    return Score(t2) - Score(t1) >= 0.0f ? 1 : -1;
}

bool AimAtNearestTarget::AllConditions(bool (IAimCondition::*check)(Player&)) const {
    for (IAimCondition* condition : _aimConditions)
        if (!(condition->*check)(*_player)) return false;
    return true;
}

void AimAtNearestTarget::Update() {
    // Read before _nearest is overwritten below, while it still holds the previous frame's choice.
    _context.LastTarget = _nearest.Get();
    ITarget* nearest = nullptr;
    if (AllConditions(&IAimCondition::CanSearch))
        _targetContainer->TryGetNearest(nearest, _comparison, _isAppropriate);
    // Stays null when a condition forbids searching, which clears the old target.
    _nearest = nearest;
    if (nearest != nullptr && AllConditions(&IAimCondition::CanLook))
        GetTransform().SetPosition(nearest->WorldPosition());
    else
        GetTransform().SetLocalPosition(_initialLocalPosition);
}

}  // namespace game
