/*
 * Moves the weight of the animator's arms layer towards 1 or 0 a little on each update. The
 * conditions are collected once on waking, and one that is met is enough to raise the weight,
 * unless the character has a seat.
 */
#include "Plugins/App/Animations/CharacterArmsLayer.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Animations/IArmsLayerCondition.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Scalar.h"

#include <algorithm>
#include <string>

namespace game {

void CharacterArmsLayer::Awake() {
    // People who never use cars have no seat state.
    _characterInVehicle =
        CharacterLookup::RequireCharacter(this).GetGameObject().GetComponentInChildren<CharacterInVehicle>(
            true);
    CharacterLookup::RequireUnder(this, _animator);
    _armsLayerId = _animator->GetLayerIndex(animator_ids::ArmsLayer);
    // A negative index means the layer was not found; failing here keeps it out of the weight
    // calls.
    if (_armsLayerId < 0)
        throw engine::InvalidOperationException(std::string("The animator has no layer \"") +
                                                animator_ids::ArmsLayer + "\".");
    GetGameObject().GetComponentsInChildren(_conditions);
}

bool CharacterArmsLayer::Wanted() const {
    CarSit* sit = nullptr;
    // The seat overrides the conditions. With no conditions at all, any_of gives false and the
    // layer fades out.
    if (_characterInVehicle != nullptr && _characterInVehicle->TryGetSit(sit)) return false;
    return std::any_of(_conditions.begin(), _conditions.end(),
                       [](const IArmsLayerCondition* condition) { return condition->IsMet(); });
}

void CharacterArmsLayer::OnUpdate() {
    const float target = Wanted() ? 1.0f : 0.0f;
    const float current = _animator->GetLayerWeight(_armsLayerId);
    // At the default speed of 2, a 0.02 s frame moves the weight by 0.04, so a full fade takes
    // half a second.
    const float step = _weightSpeed * GetWorld().GetTime().DeltaTime();
    _animator->SetLayerWeight(_armsLayerId, engine::MoveTowards(current, target, step));
}

}  // namespace game
