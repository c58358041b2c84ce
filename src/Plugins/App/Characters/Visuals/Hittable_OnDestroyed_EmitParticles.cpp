/*
 * Ties a particle system to the base class's destruction notice: Awake finds it, the notice plays
 * it, and disabling stops it and clears its particles.
 */
#include "Plugins/App/Characters/Visuals/Hittable_OnDestroyed_EmitParticles.h"

#include "Engine/Effects/ParticleSystem.h"

namespace game {

void Hittable_OnDestroyed_EmitParticles::Awake() {
    Hittable_OnDestroyed_Base::Awake();
    ValidationExtensions::Require(this, _particleSystem);
}

void Hittable_OnDestroyed_EmitParticles::OnDisable() {
    Hittable_OnDestroyed_Base::OnDisable();
    _particleSystem->Stop();
    _particleSystem->Clear();
}

void Hittable_OnDestroyed_EmitParticles::OnDestroyed(const DangerArgs&) {
    _particleSystem->Play();
}

}  // namespace game
