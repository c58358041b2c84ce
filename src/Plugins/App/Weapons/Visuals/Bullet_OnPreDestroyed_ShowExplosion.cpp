/*
 * Plays a pooled explosion effect each time the bullet on the same object announces its end, from
 * the subscription made in Awake until OnDestroy drops it.
 */
#include "Plugins/App/Weapons/Visuals/Bullet_OnPreDestroyed_ShowExplosion.h"

#include "Plugins/App/Factories/Factory.h"
#include "Plugins/App/Factories/ParticleEffectPoolObject.h"
#include "Plugins/App/Weapons/Bullet.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"

namespace game {

Bullet_OnPreDestroyed_ShowExplosion::Bullet_OnPreDestroyed_ShowExplosion(
    factories::Factory<factories::ParticleEffectPoolObject>* effects)
    : _effects(effects) {
    if (_effects == nullptr) throw engine::ArgumentNullException("effects");
}

// For the projectile's whole life: it is pooled, so it goes inactive between flights.
void Bullet_OnPreDestroyed_ShowExplosion::Awake() {
    ValidationExtensions::Require(this, _bullet);
    // The effect starts at the bullet's position as the event is raised, with the identity
    // rotation (w is glm's first quaternion argument), so the flight direction does not turn it.
    _onPreDestroyed = _bullet->PreDestroyed().Subscribe(
        [this](Bullet& bullet) { _effects->Create(bullet.GetTransform().Position(), glm::quat(1, 0, 0, 0)); },
        this);
}

void Bullet_OnPreDestroyed_ShowExplosion::OnDestroy() {
    _bullet->PreDestroyed().Unsubscribe(_onPreDestroyed);
}

}  // namespace game
