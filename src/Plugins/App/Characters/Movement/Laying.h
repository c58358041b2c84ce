#pragma once

#include "Plugins/App/Movement/IStunProvider.h"

#include "Engine/Core/Behaviour.h"

namespace game {

// Knocked down (by a car): stunned until the time runs out.
class Laying : public engine::Behaviour, public IStunProvider {
public:
    bool IsActive() const override { return _remainingTime > 0.0f; }
    float RemainingTime() const { return _remainingTime; }

    // A shorter request never shortens a longer lie.
    void LayFor(float duration);
    void Initialize() override { _remainingTime = 0.0f; }

protected:
    void Update() override;

private:
    float _remainingTime = 0.0f;
};

}  // namespace game
