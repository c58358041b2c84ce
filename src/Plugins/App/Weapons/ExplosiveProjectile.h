#pragma once

#include "Plugins/App/Weapons/Bullet.h"

#include <array>
#include <cstddef>

namespace engine {
class Collider;
class PhysicsWorld;
}  // namespace engine

namespace game {

class ITarget;

// A rocket: the first collision, or the end of its lifetime, blows it up once. Everything with a
// hittable in the radius is hurt (no team check: the shooter too), falling off with distance, then
// the bodies in range are pushed, then Exploded is raised.
class ExplosiveProjectile final : public Bullet {
public:
    static constexpr std::size_t kMaxColliders = 128;

    using Bullet::Bullet;

    ITarget* Owner = nullptr;
    float Radius = 100.0f;
    float ExplosionForce = 1000.0f;
    float UpwardsModifier = 1.0f;
    float Damage = 0.0f;

    BulletEvent& Exploded() { return _exploded; }

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroying() override;

private:
    void Explode();
    void DamageHittables(const glm::vec3& center, std::size_t count);
    // Distinct bodies of the overlapped colliders, this projectile's own excepted.
    std::size_t CollectBodies(std::size_t count);
    void PushBodies(const glm::vec3& center, std::size_t bodyCount);

    engine::PhysicsWorld* _physics = nullptr;
    std::array<engine::Collider*, kMaxColliders> _overlappedColliders{};
    std::array<engine::Rigidbody*, kMaxColliders> _rigidbodies{};
    BulletEvent _exploded;
};

}  // namespace game
