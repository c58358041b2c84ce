#pragma once

#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"
#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/Kinds/KillingBase.h"

namespace game {

class Car;

namespace spawning {
class CarPool;
}

// A car for the player at a mission's start, shown on the map until he gets in. A car nobody sits
// in is taken back at the next start; one still in use is left to the city.
class DriveCarMissionExtension final : public IMissionExtension {
public:
    // The pool and the player must outlive it.
    DriveCarMissionExtension(KillingBase::Spot carSpot, spawning::CarPool& cars, const Character& player)
        : _carSpot(carSpot), _cars(cars), _player(player) {}

    // Null before the first start and after a start found none left.
    Car* MissionCar() const { return _car.Get(); }

    void OnInit() override;
    void OnRunning(bool) override {}
    void CleanUp(CleanUpStage stage) override;
    void OnSuccess() override {}
    void OnFail() override {}
    // The car while the player is not in it.
    void GetDisplayedDestinationPoints(std::vector<glm::vec3>& points) const override;
    void GetDisplayedTargetPoints(std::vector<glm::vec3>&) const override {}
    void GetDisplayedProtectedPoints(std::vector<glm::vec3>&) const override {}

private:
    KillingBase::Spot _carSpot;
    spawning::CarPool& _cars;
    const Character& _player;
    spawning::SpawnedHandle<Car> _car;
};

}  // namespace game
