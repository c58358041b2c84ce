/*
 * Places one car per mission start and reports its position as a destination while the player is
 * outside it.
 */
#include "Scripts/Missions/Extensions/DriveCarMissionExtension.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Spawning/Pools/CarPool.h"
#include "Plugins/App/Vehicles/CarExt.h"
#include "Scripts/Missions/Extensions/MissionCars.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"

namespace game {

void DriveCarMissionExtension::OnInit() {
    // CleanUp with the Start stage has to come first: the handle is overwritten here, and the
    // earlier car could no longer be given back through it.
    _car = MissionCars::TakeFromPool(_cars, _carSpot.position, _carSpot.rotation);
}

void DriveCarMissionExtension::CleanUp(CleanUpStage stage) {
    switch (stage) {
        case CleanUpStage::Start:
            MissionCars::GiveBackIfEmpty(_car);
            _car = {};
            return;
        case CleanUpStage::Finish:
            // The car stays out after the mission ends, until the next Start stage.
            return;
    }
    throw engine::ArgumentOutOfRangeException("stage");
}

void DriveCarMissionExtension::GetDisplayedDestinationPoints(std::vector<glm::vec3>& points) const {
    const Car* car = _car.Get();
    if (car == nullptr || CarExt::CharacterInside(car, &_player)) return;
    points.push_back(car->GetTransform().Position());
}

}  // namespace game
