#include "Plugins/App/Vehicles/CarEnterReparenting.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
constexpr float kArrivedSqrDistance = 0.0001f;
constexpr std::size_t kColliderCapacity = 32;
// How far above and below the exit point the street is looked for.
constexpr float kGroundSearchHeight = 1.0f;
constexpr float kGroundSearchDepth = 3.0f;

std::uint32_t StandableMask() {
    return LayerBit(GameLayer::Default) | LayerBit(GameLayer::Ground) | LayerBit(GameLayer::Building);
}
}  // namespace

void CarEnterReparenting::Awake() {
    Character* character = nullptr;
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this, &character);
    _character = &character->GetTransform();
    _person = character;
    _body = character->GetComponent<engine::Rigidbody>();
    _initialParent = _character->Parent();
    if (_body != nullptr) {
        _wasKinematic = _body->IsKinematic();
        _initialConstraints = _body->Constraints();
        _initialInterpolation = _body->Interpolation();
    }
    _ownColliders.reserve(kColliderCapacity);
    _carColliders.reserve(kColliderCapacity);
    character->GetGameObject().GetComponentsInChildren(_ownColliders);
}

void CarEnterReparenting::OnEnable() {
    _entering = _characterInVehicle->StartedEntering().Subscribe(
        [this](CarSit& sit) { OnStartedEntering(sit); }, this);
    _changed = _characterInVehicle->ChangedSit().Subscribe([this] { OnChangedSit(); }, this);
    _exited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit& sit, CharacterInVehicle::ExitType type) {
            OnExited(sit, type == CharacterInVehicle::ExitType::Immediate);
        },
        this);
}

void CarEnterReparenting::OnDisable() {
    _characterInVehicle->StartedEntering().Unsubscribe(_entering);
    _characterInVehicle->ChangedSit().Unsubscribe(_changed);
    _characterInVehicle->Exited().Unsubscribe(_exited);
    // Switched off in a seat, the character gives the seat up (its passenger state machine sees to
    // that): it must come back a free body where it was, not one hanging off the car. Switched off
    // with the car around it, it goes with the car.
    if (_ignoredCar != nullptr && !_character->GetGameObject().ActiveSelf()) {
        _character->SetParent(_initialParent, true);
        RestoreBody();
        // At rest: what the seat last drove it with would throw it at the car when it comes back.
        if (_body != nullptr) {
            _body->SetVelocity(glm::vec3(0.0f));
            _body->SetAngularVelocity(glm::vec3(0.0f));
        }
    }
}

void CarEnterReparenting::IgnoreCar(Car& car, bool ignore) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(GetWorld());
    if (physics == nullptr) return;
    if (ignore) {
        _carColliders.clear();
        car.GetGameObject().GetComponentsInChildren(_carColliders, true);
    }
    for (engine::Collider* own : _ownColliders) {
        if (own->IsTrigger()) continue;
        for (engine::Collider* other : _carColliders) physics->IgnoreCollision(*own, *other, ignore);
    }
    _ignoredCar = ignore ? &car : nullptr;
}

void CarEnterReparenting::OnStartedEntering(CarSit& sit) {
    if (_ignoredCar != nullptr && _ignoredCar != &sit.GetCar()) IgnoreCar(*_ignoredCar, false);
    if (_ignoredCar == nullptr) IgnoreCar(sit.GetCar(), true);
    _character->SetParent(&sit.GetTransform(), false);
    if (_body != nullptr) {
        _body->SetIsKinematic(true);
        _body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        _body->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
    _character->SetLocalRotation(engine::kIdentityRotation);
    _character->SetLocalPosition(glm::vec3(0.0f));
}

void CarEnterReparenting::Update() {
    CarSit* sit = nullptr;
    if (_characterInVehicle->State() != PassengerState::Inside || !_characterInVehicle->TryGetSit(sit))
        return;
    const engine::Transform* end = sit->EndPosition();
    if (end == nullptr) return;
    const glm::vec3 offset = end->Position() - _character->Position();
    if (glm::dot(offset, offset) < kArrivedSqrDistance) {
        if (_characterInVehicle->ScheduleExit) {
            _characterInVehicle->ScheduleExit = false;
            _characterInVehicle->Exit(false, false);
        }
        return;
    }
    const float dt = GetWorld().GetTime().DeltaTime();
    _character->SetPosition(engine::MoveTowards(_character->Position(), end->Position(), _speed * dt));
    _character->SetRotation(
        engine::RotateTowards(_character->Rotation(), end->Rotation(), _angularSpeed * dt));
}

void CarEnterReparenting::OnChangedSit() {
    CarSit* sit = nullptr;
    if (_characterInVehicle->TryGetSit(sit) && sit->EndPosition() != nullptr)
        _character->SetParent(&sit->GetTransform(), true);
}

// The exit clips carry no root motion: without this the character would be let go in the seat
// and pushed up through the roof.
void CarEnterReparenting::StandBesideDoor(const CarSit& sit) {
    glm::vec3 at = sit.GetExitPoint();
    glm::vec3 away = at - sit.GetTransform().Position();
    away.y = 0.0f;
    engine::RaycastHit ground;
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(GetWorld());
    if (physics != nullptr &&
        physics->Raycast(at + engine::kUp * kGroundSearchHeight, -engine::kUp, ground,
                         kGroundSearchHeight + kGroundSearchDepth, StandableMask(), false))
        at.y = ground.point.y;
    _character->SetPosition(at);
    if (glm::dot(away, away) > 0.0f) _character->SetRotation(engine::LookRotation(glm::normalize(away)));
}

void CarEnterReparenting::OnExited(CarSit& sit, bool immediate) {
    // The dead are put out on the street, not thrown out to jump away.
    const bool dead = !_person->IsAlive();
    _character->SetParent(_initialParent, true);
    if (immediate && !dead)
        _character->SetPosition(sit.GetExitPoint());
    else
        StandBesideDoor(sit);
    const glm::vec3 forward = _character->Forward();
    _character->SetRotation(engine::LookRotation(forward - engine::kUp * glm::dot(forward, engine::kUp),
                                                 engine::kUp, _character->Rotation()));
    RestoreBody();
}

void CarEnterReparenting::RestoreBody() {
    if (_body != nullptr) {
        // A corpse stays as its death left it: kinematic, without solid colliders.
        _body->SetIsKinematic(_wasKinematic || !_person->IsAlive());
        _body->SetConstraints(_initialConstraints);
        _body->SetInterpolation(_initialInterpolation);
    }
    if (_ignoredCar != nullptr) IgnoreCar(*_ignoredCar, false);
}

}  // namespace game
