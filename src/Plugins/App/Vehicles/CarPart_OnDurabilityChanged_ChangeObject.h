#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class GameObject;
}

namespace game {

class CarPart;

// Swaps a part's intact look for its battered one once its durability falls to the threshold.
class CarPart_OnDurabilityChanged_ChangeObject : public engine::Behaviour {
public:
    CarPart_OnDurabilityChanged_ChangeObject(engine::GameObject* normal, engine::GameObject* damaged,
                                             float threshold = 0.33f)
        : _normal(normal), _damaged(damaged), _threshold(threshold) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDurabilityChanged();

    engine::GameObject* _normal;
    engine::GameObject* _damaged;
    float _threshold;
    CarPart* _carPart = nullptr;
    engine::SubscriptionId _subscription;
};

}  // namespace game
