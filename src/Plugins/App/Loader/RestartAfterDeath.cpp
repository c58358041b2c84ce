/*
 * Counts down after the player's death and then puts him back at the start. OnDied fills
 * _remaining, Update runs it down, and zero or less means that no restart is pending.
 */
#include "Plugins/App/Loader/RestartAfterDeath.h"

#include "Plugins/App/Characters/Revive/Revival.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"

namespace game {

void RestartAfterDeath::Awake() {
    Character_OnDied_Base::Awake();
    _body = GetCharacter().GetComponent<engine::Rigidbody>();
    ValidationExtensions::RequireInChildren(&GetCharacter(), _revival);
    _arsenal = GetCharacter().GetComponentInChildren<CharacterArsenal>();
}

void RestartAfterDeath::OnEnable() {
    Character_OnDied_Base::OnEnable();
    // A revival clears the count, so a player brought back early is not moved to the start
    // afterwards.
    _onRevived = _revival->Revived().Subscribe([this](Revival&) { _remaining = 0.0f; }, this);
}

void RestartAfterDeath::OnDisable() {
    Character_OnDied_Base::OnDisable();
    _revival->Revived().Unsubscribe(_onRevived);
}

void RestartAfterDeath::OnDied(const DangerArgs&) {
    _remaining = _delay;
}

void RestartAfterDeath::Update() {
    if (_remaining <= 0.0f) return;
    _remaining -= GetWorld().GetTime().DeltaTime();
    // Reached once per death: from the next frame on the check at the top returns first.
    if (_remaining <= 0.0f) Restart();
}

void RestartAfterDeath::Restart() {
    Character& character = GetCharacter();
    character.GetTransform().SetPositionAndRotation(_start, _rotation);
    if (_body != nullptr) {
        // Speed left over from the fall would otherwise carry him away from the start point.
        _body->SetVelocity(glm::vec3(0.0f));
        _body->SetAngularVelocity(glm::vec3(0.0f));
    }
    // Revived only after the move, so he comes back to life at the start and not where he died.
    _revival->Revive();
    // A fresh start, unlike a revival where he fell: only the weapons he started with.
    if (_arsenal != nullptr) _arsenal->Initialize();
}

}  // namespace game
