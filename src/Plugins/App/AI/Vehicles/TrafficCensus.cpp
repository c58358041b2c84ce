/*
 * Counts drivers and blocked drivers in one pass over the given people, keeping nothing between
 * calls. A person lacking a needed component or unable to drive is left out of both counts, so
 * stuck never exceeds driven.
 */
#include "Plugins/App/AI/Vehicles/TrafficCensus.h"

#include "Plugins/App/AI/Vehicles/CarControlAI.h"
#include "Plugins/App/AI/Vehicles/CarSensors.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"

#include "Engine/Core/GameObject.h"

namespace game {

TrafficCensus TrafficCensus::Of(std::span<Character* const> people) {
    TrafficCensus census;
    for (const Character* person : people) {
        const auto* ai = person->GetComponent<CarControlAI>();
        auto* sensors = person->GetComponent<CarSensors>();
        const auto* passenger = person->GetComponentInChildren<CharacterInVehicle>();
        CarSit* sit = nullptr;
        if (ai == nullptr || sensors == nullptr || passenger == nullptr || !passenger->CanDrive(sit))
            continue;
        ++census.driven;
        // The sensors are asked only about drivers who have waited enough.
        if (ai->HasBeenWaitingEnough() && !sensors->ForwardIsFree()) ++census.stuck;
    }
    return census;
}

}  // namespace game
