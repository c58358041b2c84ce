#pragma once

#include "Plugins/App/AI/Movement/Agents.h"
#include "Plugins/App/City/IDistrictConstructee.h"
#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavQueryFilter.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace game {

class Car;
class CarSensors;
class CharacterInVehicle;
class ICarStatsOverride;
class ITargetOverride;
class TrafficSystem;

// The non-player driver: while its character sits at a wheel it follows the traffic ring (or the
// first override's target, along the car mesh if the override asks), backs up when blocked in front with the
// rear free, looks for a detour on the car navigation mesh once blocked for a while, slows for sharp turns,
// and says so when it is stuck for good. Runs once per frame through the character's Updater.
class CarControlAI : public engine::Behaviour,
                     public IUpdatable,
                     public IDistrictConstructee,
                     public IInitializable {
public:
    struct Settings {
        float distanceThreshold = 2.0f;
        float distanceThresholdWhenNoPath = 10.0f;
        float throttle = 0.25f;
        float turnMaxSpeed = 5.0f;
        float turnDotThreshold = 0.5f;
        float maxSpeed = 10.0f;
        float reverseDelay = 1.0f;
        float reverseDurationCoefficient = 3.0f;
        float pathActualityTime = 1.0f;
        AgentType agentType{"Car"};
    };

    // Road costs 1 and every other area this much, so detours keep to the roads.
    static constexpr float kOffRoadCost = 100.0f;

    CarControlAI() : CarControlAI(Settings()) {}
    explicit CarControlAI(const Settings& settings);

    const Settings& GetSettings() const { return _settings; }
    engine::Event<CarControlAI&>& OnCantReverse() { return _onCantReverse; }
    // The last detour path.
    const engine::NavMeshPath& Path() const { return _path; }
    bool HasBeenWaitingEnough() const;
    bool HasBeenWaitingTooMuch() const;
    float BlockedTime() const { return _reverseElapsedTime; }
    int NextEndpointIndex() const { return _nextEndpointIndex; }
    TrafficSystem* Traffic() const { return _traffic; }

    void Construct(District& district) override;
    void OnUpdate() override;
    // A reused driver starts unblocked and with no detour, or it would back up or give up at once.
    void Initialize() override;

protected:
    void Awake() override;

private:
    void ControlCar(Car& car, float dt);
    glm::vec3 Target(bool& alongPath) const;
    float ThrottleToUse() const;
    float SpeedLimit() const;
    bool TryGetPath(glm::vec3 source, glm::vec3 target, glm::vec3& offset);
    glm::vec3 Snapped(glm::vec3 point) const;

    Settings _settings;
    engine::NavMeshPath _path;
    engine::Event<CarControlAI&> _onCantReverse;
    CharacterInVehicle* _characterInVehicle = nullptr;
    TrafficSystem* _traffic = nullptr;
    int _nextEndpointIndex = 0;
    bool _wasNotDriving = false;  // true while the character has been driving since the last frame
    float _reverseElapsedTime = 0.0f;
    std::vector<ICarStatsOverride*> _statsOverrides;
    std::vector<ITargetOverride*> _targetOverrides;
    CarSensors* _sensors = nullptr;
    engine::NavQueryFilter _filter;
    int _agentTypeId = 0;
    std::optional<double> _lastPathTime;
};

}  // namespace game
