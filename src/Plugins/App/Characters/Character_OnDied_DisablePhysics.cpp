/*
 * Switches the character's physics off on death and on again in Initialize, working from the body
 * and colliders recorded in Awake.
 */
#include "Plugins/App/Characters/Character_OnDied_DisablePhysics.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

namespace game {

void Character_OnDied_DisablePhysics::Awake() {
    Character_OnDied_Base::Awake();
    ValidationExtensions::RequireInChildren(&GetCharacter(), _rigidbody);
    // Remembered so that a body that was kinematic from the start stays so after a revival.
    _isKinematicByDefault = _rigidbody->IsKinematic();
    GetCharacter().GetGameObject().GetComponentsInChildren(_colliders);
    // Dropping triggers here keeps both OnDied and Initialize from touching them.
    std::erase_if(_colliders, [](const engine::Collider* collider) { return collider->IsTrigger(); });
}

void Character_OnDied_DisablePhysics::OnDied(const DangerArgs&) {
    _rigidbody->SetIsKinematic(true);
    for (engine::Collider* collider : _colliders) collider->SetEnabled(false);
}

void Character_OnDied_DisablePhysics::Initialize() {
    _rigidbody->SetIsKinematic(_isKinematicByDefault);
    for (engine::Collider* collider : _colliders) collider->SetEnabled(true);
}

}  // namespace game
