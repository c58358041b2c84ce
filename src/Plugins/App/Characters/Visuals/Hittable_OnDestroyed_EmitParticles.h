#pragma once

#include "Plugins/App/Characters/Hittable_OnDestroyed_Base.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Plays the particle system on its object when the hittable above is destroyed.
class Hittable_OnDestroyed_EmitParticles : public Hittable_OnDestroyed_Base {
protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroyed(const DangerArgs& args) override;

private:
    engine::ParticleSystem* _particleSystem = nullptr;
};

}  // namespace game
