#pragma once

#include "Plugins/App/Factories/IPoolObject.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

namespace game {

class GunConfig;

// A launched projectile: flies for its lifetime, then removes itself (back to its pool when it
// came from one).
class Bullet : public engine::Component, public factories::IPoolObject<Bullet> {
public:
    using BulletEvent = engine::Event<Bullet&>;

    explicit Bullet(float lifetime = 1.0f) : _lifetime(lifetime) {}

    void StartMovingAlong(const glm::vec3& velocity);
    // Once per flight: a second call before the next launch does nothing.
    void Destroy();
    bool IsFlying() const { return _flying; }

    float RemainingLifetime = 0.0f;
    // The launching weapon's kind.
    const GunConfig* Config = nullptr;
    BulletEvent& PreDestroyed() { return _preDestroyed; }

    void Construct(const glm::vec3& position, const glm::quat& rotation) override;
    void Deconstruct() override;
    void Initialize(factories::Pool<Bullet>& pool) override { _pool = &pool; }

protected:
    void Awake() override;
    void Update() override;
    // Runs once, before PreDestroyed and the removal.
    virtual void OnDestroying() {}

    engine::Rigidbody& Body() const { return *_rigidbody; }

private:
    float _lifetime;
    bool _flying = false;
    engine::Rigidbody* _rigidbody = nullptr;
    factories::Pool<Bullet>* _pool = nullptr;
    BulletEvent _preDestroyed;
};

}  // namespace game
