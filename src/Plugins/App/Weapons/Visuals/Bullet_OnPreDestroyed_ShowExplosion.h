#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class Bullet;

namespace factories {
template <typename T>
class Factory;
class ParticleEffectPoolObject;
}  // namespace factories

// Sets off a pooled explosion effect where the projectile it sits on ends.
class Bullet_OnPreDestroyed_ShowExplosion final : public engine::Behaviour {
public:
    explicit Bullet_OnPreDestroyed_ShowExplosion(
        factories::Factory<factories::ParticleEffectPoolObject>* effects);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    factories::Factory<factories::ParticleEffectPoolObject>* _effects;
    Bullet* _bullet = nullptr;
    engine::SubscriptionId _onPreDestroyed;
};

}  // namespace game
