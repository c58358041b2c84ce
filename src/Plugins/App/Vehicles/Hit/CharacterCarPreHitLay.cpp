/*
 * At each fixed step a box is cast ahead of a car that is fast enough, and every hit body with a
 * Laying component is laid down unless it has a seat. Damage goes only to characters that were not
 * laying already, which keeps repeated sweeps over the same person from hurting them at each step.
 * The car's driver, or else the car itself, is named as the source.
 */
#include "Plugins/App/Vehicles/Hit/CharacterCarPreHitLay.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Hit/CarHitSource.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace game {

void CharacterCarPreHitLay::Awake() {
    ValidationExtensions::RequireInParent(this, _car);
}

void CharacterCarPreHitLay::OnFixedUpdate() {
    const glm::vec3 velocity = _car->Velocity();
    const float speed = glm::length(velocity);
    // With a minimum above zero this also keeps the division by speed below from meeting a
    // standing car.
    if (speed < _settings.minSpeed) return;
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(GetWorld());
    if (physics == nullptr) return;
    const engine::Transform& transform = GetTransform();
    // The cast takes half extents, hence the factor 0.5, and a unit direction, hence the division.
    // Its length is the way covered in the look-ahead time: at speed 10 and 1.5 seconds, 15 units.
    const int count =
        physics->BoxCastAll(transform.Position(), _settings.boxSize * 0.5f, velocity / speed, _hits,
                            transform.Rotation(), speed * _settings.lookaheadTime, _settings.layerMask);
    for (int i = 0; i < count; ++i) {
        engine::Rigidbody* body = _hits[static_cast<std::size_t>(i)].rigidbody;
        Laying* laying = body != nullptr ? body->GetComponent<Laying>() : nullptr;
        if (laying == nullptr) continue;
        // Someone in a seat is out of reach: the car ahead takes the blow.
        const auto* passenger = body->GetComponentInChildren<CharacterInVehicle>();
        CarSit* seat = nullptr;
        if (passenger != nullptr && passenger->TryGetSit(seat)) continue;
        // Has to be read before LayFor, which would otherwise hide whether the person was still
        // standing when the box reached them.
        const bool wasLaying = laying->IsActive();
        laying->LayFor(_settings.layDuration);
        ITarget* target = body->GetComponent<Character>();
        // Someone already laying is laid again without a hit, and a body with no Character is laid
        // down but has nothing to take the damage.
        if (wasLaying || target == nullptr) continue;
        // Damage grows with speed: a factor of 10 at speed 5 gives 50.
        target->Hit(DangerArgs(speed * _settings.damageOverSpeed, DamageType::Car, -engine::kUp,
                               CarHitSource(*_car)));
    }
}

}  // namespace game
