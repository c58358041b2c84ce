/*
 * Sets the collider's enabled flag at each update to the joint answer of the conditions beside it.
 */
#include "Plugins/App/Vehicles/Conditions/ConditionalCollider.h"

#include "Plugins/App/Shared/Conditions/ConditionExt.h"
#include "Plugins/App/Vehicles/Conditions/IColliderCondition.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"

namespace game {

void ConditionalCollider::Awake() {
    ValidationExtensions::Require(this, _collider);
    // Gathered once, so a condition added to the object later is not taken into account.
    GetGameObject().GetComponents(_conditions);
}

void ConditionalCollider::OnUpdate() {
    const bool met = ConditionExt::AreAllMet(_conditions);
    // Written only on a change, so a steady answer does not touch the collider.
    if (_collider->Enabled() != met) _collider->SetEnabled(met);
}

}  // namespace game
