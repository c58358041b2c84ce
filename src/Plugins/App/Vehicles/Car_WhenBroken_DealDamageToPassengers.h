#pragma once

#include "Plugins/App/Shared/Updates/IFixedUpdatable.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class Car;

// A wreck hurts whoever is still inside, every physics step, until they are out.
class Car_WhenBroken_DealDamageToPassengers : public engine::Behaviour, public IFixedUpdatable {
public:
    explicit Car_WhenBroken_DealDamageToPassengers(float damagePerSecond = 10.0f)
        : _damagePerSecond(damagePerSecond) {}

    void OnFixedUpdate() override;

protected:
    void Awake() override;

private:
    float _damagePerSecond;
    Car* _car = nullptr;
};

}  // namespace game
