/*
 * Watches hits while enabled and starts the particles when too little health is left. Awake finds
 * the parts that the other methods use unchecked, so it must run first.
 */
#include "Plugins/App/Characters/Visuals/Hittable_OnHealthBelowThreshold_EmitParticles.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void Hittable_OnHealthBelowThreshold_EmitParticles::Awake() {
    ValidationExtensions::RequireInParent(this, _hittable);
    ValidationExtensions::RequireInParent(this, _hasHealth);
    ValidationExtensions::Require(this, _particleSystem);
}

void Hittable_OnHealthBelowThreshold_EmitParticles::OnEnable() {
    _subscription =
        _hittable->WasHit().Subscribe([this](IHittable&, const DangerArgs& args) { OnWasHit(args); }, this);
}

void Hittable_OnHealthBelowThreshold_EmitParticles::OnDisable() {
    _hittable->WasHit().Unsubscribe(_subscription);
    _particleSystem->Stop();
    _particleSystem->Clear();
}

void Hittable_OnHealthBelowThreshold_EmitParticles::OnWasHit(const DangerArgs&) {
    // With the default threshold a ratio of 0.15 starts the effect and 0.25 does not. The
    // IsPlaying test keeps further hits from starting it again.
    if (_hasHealth->Health() / _hasHealth->MaxHealth() < _treshold && !_particleSystem->IsPlaying())
        _particleSystem->Play();
}

}  // namespace game
