#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Image;
}

namespace game {

class Character;

// The player's health as the fill of a bar.
class HealthView : public engine::Behaviour {
public:
    explicit HealthView(engine::Image* image);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Refresh();

    engine::Image* _image;
    Character* _character = nullptr;
    engine::SubscriptionId _onHealthChanged;
};

}  // namespace game
