#pragma once

#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"

namespace game {

// Plain health for things that are not people (cars, through their Target). Raises no events.
class HealthComponent : public engine::Behaviour, public IHasHealth, public IInitializable {
public:
    // Setting: before the component is created.
    void SetDefaultMaxHealth(float maxHealth) { _maxHealth = maxHealth; }

    bool IsAlive() const override { return _isAlive; }
    float Health() const override { return _health > 0.0f ? _health : 0.0f; }
    void SetHealth(float value) override;
    float MaxHealth() const override { return _maxHealth; }

    void Initialize() override;

protected:
    void Awake() override { Initialize(); }

private:
    float _maxHealth = 100.0f;
    bool _isAlive = true;
    float _health = 0.0f;
};

}  // namespace game
