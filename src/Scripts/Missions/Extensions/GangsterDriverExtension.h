#pragma once

#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"
#include "Scripts/Missions/Content/MissionDefinition.h"
#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/Kinds/KillingBase.h"

#include <vector>

namespace engine {
class Time;
}

namespace game {

class Car;
class CharacterInVehicle;
class DangerMemory;
class EasyFsa;

namespace spawning {
class CarPool;
class CharacterPool;
class SpawnableCharacter;
}  // namespace spawning

// A gangster who takes the wheel of a car placed for him and drives a round of points at a set
// speed; once he is out of the car (shot at, stuck, or pulled out) he goes for the player. He
// carries no marker: he is trouble, not a target.
class GangsterDriverExtension final : public IMissionExtension {
public:
    using Settings = GangsterDriverSettings;
    struct GangsterData {
        spawning::SpawnedHandle<Character> spawn;
        EasyFsa* fsa = nullptr;
        spawning::SpawnableCharacter* spawnableCharacter = nullptr;
        CharacterInVehicle* characterInVehicle = nullptr;
        DangerMemory* dangerMemory = nullptr;
    };

    // An empty route or no shoot trigger throws. The pools, player and district must outlive it.
    GangsterDriverExtension(Settings settings, KillingBase::Spot carSpot, std::vector<glm::vec3> route,
                            spawning::CharacterPool& gangsters, spawning::CarPool& cars, Character& player,
                            District* district);

    // Null before the first start and after a start found none left.
    Character* Gangster() const { return _gangster.spawn.Get(); }
    Car* GangsterCar() const { return _car.Get(); }
    // The round on the road, as the driver was given it.
    const std::vector<glm::vec3>& PathEndpoints() const { return _pathEndpoints; }

    void OnInit() override;
    void OnRunning(bool isPaused) override;
    void CleanUp(CleanUpStage stage) override;
    void OnSuccess() override {}
    void OnFail() override {}
    void GetDisplayedDestinationPoints(std::vector<glm::vec3>&) const override {}
    void GetDisplayedTargetPoints(std::vector<glm::vec3>&) const override {}
    void GetDisplayedProtectedPoints(std::vector<glm::vec3>&) const override {}

private:
    void SnapRoute();
    void SendOnRoute(Character& gangster);

    Settings _settings;
    KillingBase::Spot _carSpot;
    std::vector<glm::vec3> _route;
    std::vector<glm::vec3> _pathEndpoints;
    spawning::CharacterPool& _gangsters;
    spawning::CarPool& _cars;
    Character& _player;
    District* _district;
    const engine::Time& _time;
    GangsterData _gangster;
    spawning::SpawnedHandle<Car> _car;
    float _timeSinceStart = 0.0f;
};

}  // namespace game
