#pragma once

#include "Engine/Physics/Internal/PhysicsScene.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct PhysicsWorldImpl {
    PhysicsWorldImpl();

    // Reports queued by the step or by removals go out now; reports queued while they go out
    // are delivered by the same loop.
    void DispatchPending();

    PhysicsScene scene;
    std::vector<Rigidbody*> bodies;     // enabled, in enable order
    std::vector<Collider*> colliders;   // enabled, in enable order
    std::vector<Rigidbody*> allBodies;  // with Bullet state, told when the physics goes first
    std::vector<Collider*> allColliders;

    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1, 1, 1)};
    btCollisionObject queryObject;

private:
    void Deliver(const PhysicsEvent& event);
    void DeliverCollision(const CollisionEvent& event, bool fromB);
    void DeliverTrigger(const TriggerEvent& event);

    bool _dispatching = false;
    std::vector<ContactPoint> _sideContacts;
    std::vector<GameObject*> _receivers;
};

}  // namespace engine::detail
