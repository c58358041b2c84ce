/*
 * Answers questions about a car's occupants and passes hits on to them by walking the car's seats,
 * keeping no state of its own.
 */
#include "Plugins/App/Vehicles/CarExt.h"

#include "Plugins/App/Characters/ITarget.h"

#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/IPassenger.h"

#include "Engine/Core/Errors.h"

namespace game {

bool CarExt::IsEmpty(const Car& car) {
    for (const CarSit* sit : car.Sits())
        if (sit->IsBusy()) return false;
    return true;
}

bool CarExt::CharacterInside(const Car* car, const ITarget* target) {
    if (car == nullptr) throw engine::ArgumentNullException("car");
    if (target == nullptr) throw engine::ArgumentNullException("target");
    for (const CarSit* sit : car->Sits()) {
        IPassenger* passenger = nullptr;
        // The comparison is by address, so only the very same target object matches. An empty seat
        // makes TryGetPassenger return false, which keeps the null passenger from being
        // dereferenced.
        if (sit->TryGetPassenger(passenger) && &passenger->Target() == target) return true;
    }
    return false;
}

void CarExt::HitPassengers(const Car& car, const DangerArgs& args) {
    for (const CarSit* sit : car.Sits()) {
        IPassenger* passenger = nullptr;
        if (sit->TryGetPassenger(passenger)) passenger->Target().Hit(args);
    }
}

}  // namespace game
