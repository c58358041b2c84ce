/*
 * Turns an immediate exit from a seat into a driven leap. The exit event fixes the two directions
 * and sets the active flag; from then on each fixed step writes the body's velocity from the
 * animator's curves, until Finish or Initialize clears the flag. Awake has to run before OnEnable,
 * which subscribes through the pointer found there.
 */
#include "Plugins/App/Vehicles/CarJumpAway.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Door.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Rigidbody.h"

namespace game {

void CarJumpAway::Awake() {
    Character* character = nullptr;
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this, &character);
    _body = character->GetComponent<engine::Rigidbody>();
    // Without an animator the curves read as zero: the character just drops at the door.
    _animator = character->GetComponentInChildren<engine::Animator>(true);
}

void CarJumpAway::OnEnable() {
    _exited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit& sit, CharacterInVehicle::ExitType type) {
            if (type == CharacterInVehicle::ExitType::Immediate) OnExited(sit);
        },
        this);
}

void CarJumpAway::OnDisable() {
    _characterInVehicle->Exited().Unsubscribe(_exited);
}

void CarJumpAway::OnExited(CarSit& sit) {
    _isActive = true;
    const engine::Transform& car = sit.GetCar().GetTransform();
    // Both directions are taken once, at the exit, so the leap keeps its line even if the car
    // turns afterwards.
    _side = sit.Is(CarSitType::Driver) ? -car.Right() : car.Right();
    _forward = car.Forward();
    sit.GetDoor().SetOpen(1.0f);
}

void CarJumpAway::OnFixedUpdate() {
    // A kinematic body is left alone but the flag stays set, so the leap takes hold once the body
    // is dynamic again.
    if (!_isActive || _body == nullptr || _body->IsKinematic()) return;
    const float x = _animator != nullptr ? _animator->GetFloat("JumpAwayX") : 0.0f;
    const float z = _animator != nullptr ? _animator->GetFloat("JumpAwayZ") : 0.0f;
    glm::vec3 velocity = _side * (x * _sideSpeed) + _forward * (z * _forwardSpeed);
    // Height stays with the physics, so gravity still acts. With the default speeds, curve values
    // x 0.5 and z 0.2 give 2.5 sideways and 2 forward.
    velocity.y = _body->Velocity().y;
    _body->SetVelocity(velocity);
    _body->MoveRotation(engine::LookRotation(_forward, engine::kUp));
}

}  // namespace game
