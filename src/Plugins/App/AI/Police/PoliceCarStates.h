#pragma once

#include "Plugins/App/AI/Movement/AgentStateComponents.h"
#include "Plugins/App/AI/Vehicles/Overrides/ICarStatsOverride.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"

#include <cstdint>

namespace game {

class Character;
class CharacterInVehicle;
class DangerMemory;
class PossibleSitFilter;

// In its states: close to a live aggressor, brakes the car he sits in and gets out once it has
// all but stopped. The driving logic rewrites the pedals every frame, so while braking this also
// tells it to hold the car still.
class ExitCarWhenAggressorIsClose final : public EasyStateBehaviour, public ICarStatsOverride {
public:
    explicit ExitCarWhenAggressorIsClose(float distanceThreshold = 10.0f, float maxCarSpeed = 1.0f)
        : _distanceThreshold(distanceThreshold), _maxCarSpeed(maxCarSpeed) {}
    bool UpdateEnabled() const override { return true; }

    bool TryGetThrottle(float& throttle) override;
    bool TryGetMaxSpeed(float& maxSpeed) override;

protected:
    void OnAwaken() override;
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    // Braking asked this frame or the last: the driving may run before or after this.
    bool Stopping() const;

    float _distanceThreshold;
    float _maxCarSpeed;
    Character* _character = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    DangerMemory* _dangerMemory = nullptr;
    std::int64_t _stoppingFrame = -2;
};

// In its states: on foot and far from a live aggressor, takes the nearest seat within reach that
// the sibling seat filter accepts.
class JoinNearestCarIfAggressorIsFar final : public EasyStateBehaviour {
public:
    explicit JoinNearestCarIfAggressorIsFar(float minDistance = 10.0f) : _minDistance(minDistance) {}
    bool UpdateEnabled() const override { return true; }

protected:
    void OnAwaken() override;
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    float _minDistance;
    Character* _character = nullptr;
    CarEnter* _carEnter = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    DangerMemory* _dangerMemory = nullptr;
    CarEnter::SitFilter _sitFilter;
};

// Re-plans the chase every period near the aggressor and every far period beyond maxDistance.
class AggressorPeriodicAgentPathResetState final : public PeriodicAgentPathResetState {
public:
    AggressorPeriodicAgentPathResetState(float period = 1.0f, float maxDistance = 10.0f,
                                         float farPeriod = 1.0f)
        : PeriodicAgentPathResetState(period),
          _period(period),
          _maxDistance(maxDistance),
          _farPeriod(farPeriod) {}

    float Period() const override;

protected:
    void OnAwaken() override;

private:
    float _period;
    float _maxDistance;
    float _farPeriod;
    Character* _character = nullptr;
    DangerMemory* _dangerMemory = nullptr;
};

}  // namespace game
