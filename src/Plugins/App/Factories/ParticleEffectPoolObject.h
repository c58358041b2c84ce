#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/App/Factories/IPoolObject.h"
#include "Plugins/App/Factories/Pool.h"

namespace engine {
class ParticleSystem;
}

namespace game::factories {

// A pooled effect: shown and played when handed out, back to its pool once
// its particles have stopped.
class ParticleEffectPoolObject : public engine::Component, public IPoolObject<ParticleEffectPoolObject> {
public:
    void Initialize(Pool<ParticleEffectPoolObject>& pool) override { _pool = &pool; }
    void Construct(const glm::vec3& position, const glm::quat& rotation) override;
    void Deconstruct() override;

protected:
    void Awake() override;

private:
    engine::ParticleSystem* _particleSystem = nullptr;
    Pool<ParticleEffectPoolObject>* _pool = nullptr;
};

}  // namespace game::factories
