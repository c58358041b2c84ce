#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class Character;
class Car;
class CarSit;
class CharacterInVehicle;

// Carries a character with its seat: parented to the seat and kinematic while in the car (its
// colliders ignore the car's), sliding to the seat's end position, and put back on its feet when
// it gets out: a jump starts at the door, a walk out ends on the street beside it, facing away.
// Switched off in a seat, it is let go of the car where it sits.
class CarEnterReparenting : public engine::Behaviour {
public:
    CarEnterReparenting(float speed = 1.0f, float angularSpeed = 45.0f)
        : _speed(speed), _angularSpeed(angularSpeed) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnStartedEntering(CarSit& sit);
    void OnChangedSit();
    void OnExited(CarSit& sit, bool immediate);
    void StandBesideDoor(const CarSit& sit);
    void IgnoreCar(Car& car, bool ignore);
    // As before the character got in: its own body flags, meeting the car's colliders again.
    void RestoreBody();

    float _speed;
    float _angularSpeed;
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::Transform* _character = nullptr;
    const Character* _person = nullptr;
    engine::Rigidbody* _body = nullptr;
    engine::Transform* _initialParent = nullptr;
    bool _wasKinematic = false;
    engine::RigidbodyConstraints _initialConstraints = engine::RigidbodyConstraints::None;
    engine::RigidbodyInterpolation _initialInterpolation = engine::RigidbodyInterpolation::None;
    Car* _ignoredCar = nullptr;
    std::vector<engine::Collider*> _ownColliders;
    std::vector<engine::Collider*> _carColliders;
    engine::SubscriptionId _entering, _changed, _exited;
};

}  // namespace game
