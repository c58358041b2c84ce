/*
 * On each update in its states, looks for a nearby seat held by the remembered aggressor and tries
 * to enter it. An ejection of the character himself records the time, which holds these tries back
 * for the set delay.
 */
#include "Plugins/App/AI/Vehicles/StateAutoEjectDangerSource.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/IPassenger.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"

#include <limits>

namespace game {

void StateAutoEjectDangerSource::OnAwaken() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this, &_character);
    ValidationExtensions::RequireInChildren(_character, _carEnter);
    _dangerMemory = &DangerMemory::RequireFor(this);
    // Made once: the per-frame try allocates nothing.
    _filter = [this](const CarSit& sit) { return SeatsAggressor(sit); };
    // Subscribed from awakening to destruction, not just in the state, so an ejection suffered in
    // another state also starts the delay.
    _ejected = _characterInVehicle->Ejected().Subscribe(
        [this](CarSit&, ITarget*) { _lastEjectionTime = GetWorld().GetTime().TimeSinceStart(); }, this);
}

void StateAutoEjectDangerSource::OnDestroy() {
    if (_characterInVehicle != nullptr) _characterInVehicle->Ejected().Unsubscribe(_ejected);
}

void StateAutoEjectDangerSource::Initialize() {
    // Minus infinity makes the elapsed time infinite, so the first try never waits.
    _lastEjectionTime = -std::numeric_limits<double>::infinity();
}

bool StateAutoEjectDangerSource::SeatsAggressor(const CarSit& sit) const {
    ITarget* aggressor = nullptr;
    IPassenger* passenger = nullptr;
    // Empty seats fail here, as does every seat when no aggressor is remembered.
    return _dangerMemory->TryGetLastDangerSource(aggressor) && sit.TryGetPassenger(passenger) &&
           &passenger->Target() == aggressor;
}

void StateAutoEjectDangerSource::OnUpdate(float, IFsa<EasyTriggerRef>&) {
    // With a delay of 2 s, an ejection at 10 s blocks tries until 12 s.
    if (GetWorld().GetTime().TimeSinceStart() - _lastEjectionTime < _delayAfterEjection) return;
    _carEnter->TryEnterNearest(_filter);
}

}  // namespace game
