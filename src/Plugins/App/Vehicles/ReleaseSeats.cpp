/*
 * Goes through the CharacterInVehicle components found in the world and makes them give up their
 * seats for teardown, passing over those outside the given scene if there is one.
 */
#include "Plugins/App/Vehicles/ReleaseSeats.h"

#include "Plugins/App/Vehicles/CharacterInVehicle.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <vector>

namespace game {

void ReleaseSeats(engine::World& world, const engine::Scene* scene) {
    std::vector<CharacterInVehicle*> people;
    world.FindObjectsOfType(people);
    for (CharacterInVehicle* person : people) {
        if (scene != nullptr && &person->GetGameObject().GetScene() != scene) continue;
        person->ReleaseSeatOnTeardown();
    }
}

}  // namespace game
