/*
 * Filters out collisions without a rigidbody, which also lets listeners receive the other body by
 * reference.
 */
#include "Plugins/App/Characters/Broadcast/CharacterCollisionDetector.h"

#include "Engine/Physics/PhysicsTypes.h"

namespace game {

void CharacterCollisionDetector::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.rigidbody != nullptr) _characterCollided.Raise(*this, *collision.rigidbody);
}

}  // namespace game
