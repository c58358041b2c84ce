/*
 * Decides whether a character may take a given seat. IsTrue combines two tests: CanJoin looks at
 * the car, the seat and the driver's team, and HasCompletePathTo asks the navigation agent for a
 * route to the entry point.
 */
#include "Plugins/App/AI/Police/PossibleSitFilter.h"

#include "Plugins/App/AI/Movement/Agents.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/IPassenger.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Navigation/NavMeshAgent.h"

namespace game {

void PossibleSitFilter::Awake() {
    ValidationExtensions::RequireInParent(this, _character);
    _agent = &Agents::RequireAgent(this);
}

bool PossibleSitFilter::CanJoin(const CarSit& sit) const {
    const Car& car = sit.GetCar();
    if (!car.IsWorking() || sit.IsBusy()) return false;
    if (sit.Is(CarSitType::Driver)) return true;
    const CarSit* driverSit = car.FindDriverSit();
    IPassenger* driver = nullptr;
    // A passenger seat in a car without a driver is refused: nobody there could be matched against
    // the character's team.
    return driverSit != nullptr && driverSit->TryGetPassenger(driver) &&
           driver->Target().GetTeam() == _character->GetTeam();
}

bool PossibleSitFilter::HasCompletePathTo(const CarSit& sit) {
    // A route that ends short of the door is not enough. Each call overwrites _path, which serves
    // only as a reusable buffer.
    return _agent->CalculatePath(sit.GetEntryPoint(), _path) &&
           _path.Status == engine::NavPathStatus::Complete;
}

bool PossibleSitFilter::IsTrue(const CarSit& sit) {
    // The cheap checks come first, so no path is calculated for a seat that is refused anyway.
    return CanJoin(sit) && (!_requireCompletePath || HasCompletePathTo(sit));
}

}  // namespace game
