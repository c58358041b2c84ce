#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class IHasHealth;
class IHittable;
class DangerArgs;

// Starts the particle system on its object (smoke, sparks) once a hit leaves the hittable above
// with less than a fraction of its health; healing does not stop it, disabling does.
class Hittable_OnHealthBelowThreshold_EmitParticles : public engine::Behaviour {
public:
    explicit Hittable_OnHealthBelowThreshold_EmitParticles(float treshold = 0.2f) : _treshold(treshold) {}

    float Treshold() const { return _treshold; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWasHit(const DangerArgs& args);

    float _treshold;
    IHittable* _hittable = nullptr;
    IHasHealth* _hasHealth = nullptr;
    engine::ParticleSystem* _particleSystem = nullptr;
    engine::SubscriptionId _subscription;
};

}  // namespace game
