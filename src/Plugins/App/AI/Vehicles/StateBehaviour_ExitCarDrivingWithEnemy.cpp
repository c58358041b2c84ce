/*
 * Checks the other seats of the character's car on each update. The first passenger allowed to
 * attack him makes him leave and is offered to the danger memory as the source.
 */
#include "Plugins/App/AI/Vehicles/StateBehaviour_ExitCarDrivingWithEnemy.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Characters/TeamExt.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/IPassenger.h"

namespace game {

void StateBehaviour_ExitCarDrivingWithEnemy::OnAwaken() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
    _dangerMemory = &DangerMemory::RequireFor(this);
}

void StateBehaviour_ExitCarDrivingWithEnemy::OnUpdate(float, IFsa<EasyTriggerRef>&) {
    CarSit* own = nullptr;
    // Past this check the character's own seat is known, which the loop needs to skip him.
    if (_characterInVehicle->State() != PassengerState::Inside || !_characterInVehicle->TryGetSit(own))
        return;
    const ITarget& self = _characterInVehicle->Target();
    for (CarSit* sit : own->GetCar().Sits()) {
        IPassenger* passenger = nullptr;
        if (sit == own || !sit->TryGetPassenger(passenger)) continue;
        // The order matters: it asks whether the passenger may attack this character, not the
        // reverse.
        if (!TeamExt::CanAttack(passenger->Target(), self)) continue;
        _characterInVehicle->Exit(false, false);
        _dangerMemory->TrySetSource(&passenger->Target());
        // One enemy is enough; going on could request a second exit.
        return;
    }
}

}  // namespace game
