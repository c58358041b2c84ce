#include "Plugins/App/Loader/RestartAfterDeath.h"

#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"

namespace game {

void RestartAfterDeath::Awake() {
    Character_OnDied_Base::Awake();
    _body = GetCharacter().GetComponent<engine::Rigidbody>();
}

void RestartAfterDeath::OnDied(const DangerArgs&) {
    _remaining = _delay;
}

void RestartAfterDeath::Update() {
    if (_remaining <= 0.0f) return;
    _remaining -= GetWorld().GetTime().DeltaTime();
    if (_remaining <= 0.0f) Restart();
}

void RestartAfterDeath::Restart() {
    Character& character = GetCharacter();
    character.GetTransform().SetPositionAndRotation(_start, _rotation);
    // Everything that keeps state between spawns starts over: health, physics, animation, the
    // arsenal and its weapons.
    character.GetGameObject().GetComponentsInChildren(_parts);
    for (IInitializable* part : _parts) part->Initialize();
    if (_body != nullptr) {
        _body->SetVelocity(glm::vec3(0.0f));
        _body->SetAngularVelocity(glm::vec3(0.0f));
    }
    _restarted.Raise(*this);
}

}  // namespace game
