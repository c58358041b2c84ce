/*
 * Reports to the danger bus that a character has left a car under threat. An ejection names the
 * ejector as the source; an exit looks through the car's other seats for a passenger able to
 * attack the character and names that one. Both paths end in Broadcast, with the character's own
 * target as the one in danger. The subscriptions last from OnEnable to OnDisable.
 */
#include "Plugins/App/Vehicles/EjectionDangerBroadcast.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/TeamExt.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/IPassenger.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Math/Vector.h"

namespace game {

EjectionDangerBroadcast::EjectionDangerBroadcast(DangerEventBus* dangerEventBus)
    : _dangerEventBus(dangerEventBus) {
    // Checked at construction, so a missing bus shows up when the object is built and not at the
    // first ejection.
    if (_dangerEventBus == nullptr)
        throw engine::ArgumentNullException("dangerEventBus",
                                            "An ejection broadcast needs the scene's DangerEventBus.");
}

void EjectionDangerBroadcast::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

void EjectionDangerBroadcast::OnEnable() {
    _ejected = _characterInVehicle->Ejected().Subscribe(
        [this](CarSit&, ITarget* ejector) { Broadcast(ejector); }, this);
    _exited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit& sit, CharacterInVehicle::ExitType) { OnExited(sit); }, this);
}

void EjectionDangerBroadcast::OnDisable() {
    _characterInVehicle->Ejected().Unsubscribe(_ejected);
    _characterInVehicle->Exited().Unsubscribe(_exited);
}

// Runs for every type of exit and sends at most one broadcast: the first passenger in seat order
// who can attack the character becomes the source, and the search ends there.
void EjectionDangerBroadcast::OnExited(CarSit& sit) {
    const ITarget& self = _characterInVehicle->Target();
    for (CarSit* other : sit.GetCar().Sits()) {
        IPassenger* passenger = nullptr;
        // The seat being left and empty seats are passed over; passenger may be read only once
        // TryGetPassenger has succeeded.
        if (other == &sit || !other->TryGetPassenger(passenger)) continue;
        // The character is not a danger to itself, even if another seat names it as its passenger.
        if (&passenger->Target() == &self) continue;
        if (TeamExt::CanAttack(passenger->Target(), self)) {
            Broadcast(&passenger->Target());
            return;
        }
    }
}

void EjectionDangerBroadcast::Broadcast(ITarget* source) {
    // The danger has zero damage: it tells of a threat and its source without an amount to lose.
    // The source is passed on just as the caller gave it.
    _dangerEventBus->Broadcast(_characterInVehicle->Target(),
                               DangerArgs(0.0f, DamageType::Melee, -engine::kUp, source, nullptr, true));
}

}  // namespace game
