#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows its object exactly while the aiming aid's switch equals on: the crosshair while the aid is
// off, say.
class AutoAimObject : public engine::Behaviour {
public:
    AutoAimObject(engine::GameObject* gameObject, bool on = true) : _gameObject(gameObject), _on(on) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();

    engine::GameObject* _gameObject;
    bool _on;
    engine::SubscriptionId _onChanged;
};

}  // namespace game
