/*
 * Plays a pooled particle effect and, when its Stopped event fires, hands it back to the pool,
 * whose Return calls Deconstruct to hide it.
 */
#include "Plugins/App/Factories/ParticleEffectPoolObject.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game::factories {

void ParticleEffectPoolObject::Awake() {
    _particleSystem = GetComponent<engine::ParticleSystem>();
    if (_particleSystem == nullptr) {
        throw engine::InvalidOperationException("Component of type ParticleSystem was not found in " +
                                                Name() + ".");
    }
    _particleSystem->Stopped.Subscribe(
        [this](engine::ParticleSystem&) {
            // Null until the pool calls Initialize, so an effect outside a pool simply stops.
            if (_pool != nullptr) _pool->Return(this);
        },
        this);
}

void ParticleEffectPoolObject::Construct(const glm::vec3& position, const glm::quat& rotation) {
    GetGameObject().SetActive(true);
    GetTransform().SetPositionAndRotation(position, rotation);
    _particleSystem->Play();
}

void ParticleEffectPoolObject::Deconstruct() {
    // Should this raise Stopped again, the nested Return finds the object no longer busy and
    // ignores it.
    GetGameObject().SetActive(false);
}

}  // namespace game::factories
