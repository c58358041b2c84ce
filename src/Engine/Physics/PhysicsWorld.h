#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <memory>
#include <span>

namespace engine {

class Collider;
class Rigidbody;
class World;

namespace detail {
struct PhysicsWorldImpl;
}

// The simulation of one world's bodies and colliders, stepped once per fixed step after the
// per-step hooks: transforms moved by game code teleport their bodies (kinematic bodies are
// driven there), the step runs, dynamic bodies write their pose back to their transforms, then
// collision and trigger reports go out (enter, stay, exit), to the components of the collider's
// object and of its body's object. Disabling or deactivating a collider or body reports its exits
// at once; when the collider is one of several of a body, the body's collision pair ends at the
// next step, and only if nothing else of the body still touches.
//
// Queries: a layer mask and a hit-triggers flag (triggers are hit by default); results go into
// the caller's buffer, nearest first, one hit per collider, the farthest dropped when it is full.
// - A ray ignores the colliders it starts strictly inside; a shape cast ignores those it overlaps
//   (or touches) at its start. Overlaps report them. Mesh colliders have no inside.
// - A cast of zero length, or with a zero direction, reports nothing. Casts longer than 10 km
//   are cut there (so infinity is fine).
class PhysicsWorld final : public ISubsystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Adds itself to the world's subsystems; one per world.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of a world, or null when it has none.
    static PhysicsWorld* Find(const World& world);
    // The same, for code that cannot do without: throws when the world has none.
    static PhysicsWorld& Of(const World& world);

    std::string_view SubsystemName() const override { return "Physics"; }
    void OnBeginFrame() override;
    void OnFixedStep(float fixedDeltaTime) override;
    void OnFixedStepsDone() override;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // ignoredBody: the ray passes through that body's colliders (a wheel under its own chassis).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kInfinity, std::uint32_t layerMask = Physics::kAllLayers,
                 bool hitTriggers = true, const Rigidbody* ignoredBody = nullptr) const;
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::span<RaycastHit> hits,
                   float maxDistance = kInfinity, std::uint32_t layerMask = Physics::kAllLayers,
                   bool hitTriggers = true) const;
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                    float maxDistance = kInfinity, std::uint32_t layerMask = Physics::kAllLayers,
                    bool hitTriggers = true) const;
    int SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                      std::span<RaycastHit> hits, float maxDistance = kInfinity,
                      std::uint32_t layerMask = Physics::kAllLayers, bool hitTriggers = true) const;
    bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                 RaycastHit& hit, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                 float maxDistance = kInfinity, std::uint32_t layerMask = Physics::kAllLayers,
                 bool hitTriggers = true) const;
    int BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                   std::span<RaycastHit> hits, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                   float maxDistance = kInfinity, std::uint32_t layerMask = Physics::kAllLayers,
                   bool hitTriggers = true) const;
    int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                      std::uint32_t layerMask = Physics::kAllLayers, bool hitTriggers = true) const;
    int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, std::span<Collider*> results,
                   const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                   std::uint32_t layerMask = Physics::kAllLayers, bool hitTriggers = true) const;

    // The two colliders stop (or resume) colliding and touching each other.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    detail::PhysicsWorldImpl& Impl() { return *_impl; }

private:
    World& _world;
    std::unique_ptr<detail::PhysicsWorldImpl> _impl;
};

}  // namespace engine
