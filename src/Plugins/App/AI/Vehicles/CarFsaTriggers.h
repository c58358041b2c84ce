#pragma once

#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class CharacterInVehicle;
class EasyFsa;

// Tells the machine above it that the character starts getting into a car, and that he is out.
class CarFsaTriggers final : public engine::Behaviour {
public:
    // Either may be null: that moment is not told.
    CarFsaTriggers(EasyTriggerRef enter, EasyTriggerRef exit) : _enter(enter), _exit(exit) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EasyTriggerRef _enter;
    EasyTriggerRef _exit;
    CharacterInVehicle* _characterInVehicle = nullptr;
    EasyFsa* _easyFsa = nullptr;
    engine::SubscriptionId _entering, _exited;
};

}  // namespace game
