/*
 * Turns an ejection event into a state machine trigger. The event handler only raises a flag; the
 * next Update clears it and sends one randomly drawn trigger, so several ejections before that
 * Update cause a single reaction.
 */
#include "Plugins/App/AI/Vehicles/EjectionReaction.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

namespace game {

EjectionReaction::EjectionReaction(std::vector<RandomTrigger> triggers) : _triggers(std::move(triggers)) {
    if (_triggers.empty())
        throw engine::ArgumentException("An ejection reaction needs triggers.", "triggers");
}

void EjectionReaction::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
    ValidationExtensions::RequireInParent(this, _fsa);
}

void EjectionReaction::OnEnable() {
    _subscription =
        _characterInVehicle->Ejected().Subscribe([this](CarSit&, ITarget*) { _ejected = true; }, this);
}

void EjectionReaction::OnDisable() {
    _characterInVehicle->Ejected().Unsubscribe(_subscription);
}

void EjectionReaction::Update() {
    if (!_ejected) return;
    // Cleared before the trigger is sent, so an ejection raised while the machine reacts is kept
    // for the next Update.
    _ejected = false;
    _fsa->Trigger(RandomTriggerExt::Get(_triggers, GetWorld().GetRandom()));
}

}  // namespace game
