#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class Character;
class CharacterArsenal;
class DangerEventBus;

// While the character holds a gun, publishes it as potential gun danger once a period: a drawn gun
// frightens people before it fires.
class CharacterArsenal_WhenHoldingGun_BroadcastDanger : public engine::Behaviour {
public:
    explicit CharacterArsenal_WhenHoldingGun_BroadcastDanger(DangerEventBus* danger, float period = 1.0f);

protected:
    void Awake() override;
    void Update() override;

private:
    DangerEventBus* _danger;
    float _period;
    Character* _character = nullptr;
    CharacterArsenal* _arsenal = nullptr;
    float _elapsedTime = 0.0f;
};

}  // namespace game
