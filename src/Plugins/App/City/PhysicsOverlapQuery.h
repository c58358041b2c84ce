#pragma once

#include "Plugins/App/City/IOverlapQuery.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

// Any collider of the world's physics on any layer, triggers included.
class PhysicsOverlapQuery final : public IOverlapQuery {
public:
    explicit PhysicsOverlapQuery(const engine::PhysicsWorld& physics) : _physics(physics) {}
    bool OverlapsBox(glm::vec3 center, glm::vec3 halfExtents) const override;

private:
    const engine::PhysicsWorld& _physics;
};

}  // namespace game
