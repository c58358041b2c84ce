/*
 * Turns a yes-or-no overlap question into a box query on the physics world.
 */
#include "Plugins/App/City/PhysicsOverlapQuery.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace game {

bool PhysicsOverlapQuery::OverlapsBox(glm::vec3 center, glm::vec3 halfExtents) const {
    // One slot is enough, as only zero or more matters.
    engine::Collider* found[1];
    return _physics.OverlapBox(center, halfExtents, found) > 0;
}

}  // namespace game
