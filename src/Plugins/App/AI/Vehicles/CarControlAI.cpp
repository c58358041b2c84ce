/*
 * Turns the goal of a character at the wheel into throttle, brake and steering on each update.
 * OnUpdate checks that he can drive and hands the car to ControlCar, which picks a target, may
 * swap the straight heading for a detour, lets CarPedalRules choose the pedals from the sensors
 * and the blocked time, then steers and moves on to the next endpoint when near. The blocked time
 * and the last path carry over between frames. Awake has to come first, as it finds the sensors,
 * the overrides and the navigation filter.
 */
#include "Plugins/App/AI/Vehicles/CarControlAI.h"

#include "Plugins/App/AI/Vehicles/CarPedals.h"
#include "Plugins/App/AI/Vehicles/CarSensors.h"
#include "Plugins/App/AI/Vehicles/Overrides/ICarStatsOverride.h"
#include "Plugins/App/AI/Vehicles/Overrides/ITargetOverride.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/City/District.h"
#include "Plugins/App/City/TrafficSystem.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavigationSystem.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
// Detour ends are put on the mesh within this reach.
constexpr float kPathSnapDistance = 2.0f;
// Paths rarely turn more often than this; reserved so a detour search allocates nothing.
constexpr std::size_t kReservedCorners = 64;

float HorizontalLength(glm::vec3 v) {
    return glm::length(glm::vec3(v.x, 0.0f, v.z));
}
}  // namespace

CarControlAI::CarControlAI(const Settings& settings) : _settings(settings) {
    _path.Corners.reserve(kReservedCorners);
}

void CarControlAI::Awake() {
    Character* character = nullptr;
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this, &character);
    ValidationExtensions::Require(this, _sensors);
    // The order gathered here is the order of precedence: the first override that answers wins.
    character->GetGameObject().GetComponentsInChildren(_statsOverrides, true);
    character->GetGameObject().GetComponentsInChildren(_targetOverrides, true);
    // Construct may already have set the district's traffic, so the world is searched only when it
    // has not.
    if (_traffic == nullptr) _traffic = GetWorld().FindObjectOfType<TrafficSystem>();
    _agentTypeId = _settings.agentType.GetId(GetWorld());
    // The world must already have its navigation system when this runs.
    const engine::NavigationSystem& navigation = *engine::NavigationSystem::Find(GetWorld());
    const int road = navigation.AreaNameToIndex(RoadAreaName);
    // Area numbers start at 1 here, so Count itself is included. With a cost of 100, a 5 m cut
    // across another area weighs 500 and loses to 400 m of road.
    for (int area = 1; area <= navigation.Areas().Count(); ++area)
        _filter.SetAreaCost(area, area == road ? 1.0f : kOffRoadCost);
}

void CarControlAI::Construct(District& district) {
    _traffic = &district.TrafficSystem();
}

bool CarControlAI::HasBeenWaitingEnough() const {
    return _reverseElapsedTime >= _settings.reverseDelay;
}

// With the defaults the driver has waited enough from 1 s of blocked time and too much from 1 * 3
// = 3 s.
bool CarControlAI::HasBeenWaitingTooMuch() const {
    return _reverseElapsedTime >= _settings.reverseDelay * _settings.reverseDurationCoefficient;
}

// Clearing the driving flag also makes the next driving frame pick the closest endpoint again, and
// dropping the path time forces a new search.
void CarControlAI::Initialize() {
    _reverseElapsedTime = 0.0f;
    _lastPathTime.reset();
    _path.Corners.clear();
    _wasNotDriving = false;
}

void CarControlAI::OnUpdate() {
    CarSit* sit = nullptr;
    if (!_characterInVehicle->CanDrive(sit)) {
        _wasNotDriving = false;
        return;
    }
    // The flag is still false on the first frame at the wheel, so the closest endpoint is picked
    // once. Picking it each frame would undo the step to the next endpoint made in ControlCar.
    if (!_wasNotDriving && _traffic != nullptr)
        _nextEndpointIndex = _traffic->GetClosestPointIndex(GetTransform().Position());
    _wasNotDriving = true;
    ControlCar(sit->GetCar(), GetWorld().GetTime().DeltaTime());
}

// Only an override can ask to go along car paths; a traffic endpoint is headed for directly. With
// neither an override nor traffic, the driver's own position is the target, which leaves next to
// no distance to cover.
glm::vec3 CarControlAI::Target(bool& alongPath) const {
    alongPath = false;
    glm::vec3 target{0.0f};
    for (ITargetOverride* targetOverride : _targetOverrides) {
        if (!targetOverride->TryGetTarget(target)) continue;
        alongPath = targetOverride->FollowsCarPaths();
        return target;
    }
    return _traffic != nullptr ? _traffic->GetEndpoint(_nextEndpointIndex) : GetTransform().Position();
}

float CarControlAI::ThrottleToUse() const {
    float throttle = 0.0f;
    for (ICarStatsOverride* statsOverride : _statsOverrides) {
        if (statsOverride->TryGetThrottle(throttle)) return throttle;
    }
    return _settings.throttle;
}

float CarControlAI::SpeedLimit() const {
    float maxSpeed = 0.0f;
    for (ICarStatsOverride* statsOverride : _statsOverrides) {
        if (statsOverride->TryGetMaxSpeed(maxSpeed)) return maxSpeed;
    }
    return _settings.maxSpeed;
}

void CarControlAI::ControlCar(Car& car, float dt) {
    const glm::vec3 position = car.GetTransform().Position();
    bool alongPath = false;
    glm::vec3 offset = Target(alongPath) - position;
    // Height is dropped, so the path's goal lies at the car's own height and the distance below is
    // measured flat.
    offset.y = 0.0f;
    glm::vec3 direction = offset;
    bool noDetour = false;
    // This reads the blocked time left by the previous frame; the new one is worked out further
    // down. A path of two corners is only start and goal, the same straight line that is blocked.
    // Without a path an unblocked car keeps its straight heading, and noDetour stays false.
    if (HasBeenWaitingEnough() || alongPath) {
        // Blocked, only a path that turns is a way round; heading along a path, any will do.
        const std::size_t corners = HasBeenWaitingEnough() ? 3 : 2;
        glm::vec3 detour{0.0f};
        if (TryGetPath(position, position + offset, detour) && _path.Corners.size() >= corners)
            direction = detour;
        else if (HasBeenWaitingEnough())
            noDetour = true;
    }

    const bool forwardFree = _sensors->ForwardIsFree();
    // The blocked time has to move on before the pedals are chosen, as both waiting flags passed
    // to Choose are read from it.
    _reverseElapsedTime = CarPedalRules::NextBlockedTime(_reverseElapsedTime, forwardFree, dt,
                                                         _settings.reverseDurationCoefficient);
    const CarPedals pedals = CarPedalRules::Choose({.waitedEnough = HasBeenWaitingEnough(),
                                                    .waitedTooMuch = HasBeenWaitingTooMuch(),
                                                    .forwardFree = forwardFree,
                                                    .backFree = _sensors->BackIsFree(),
                                                    .noDetour = noDetour,
                                                    .speed = car.Speed(),
                                                    .speedLimit = SpeedLimit(),
                                                    .throttle = ThrottleToUse()});
    car.Throttle = pedals.throttle;
    car.Brake = pedals.brake;
    // Steering reads the throttle: backing up mirrors it.
    car.SteerAlong(direction);

    // Measured to the target itself, not to the detour's corner. With the defaults an endpoint
    // counts as reached within 2 m, or within 10 m when blocked with no way round, so the driver
    // does not keep pressing towards a point he can't get to.
    const float distance = HorizontalLength(offset);
    if (distance <= _settings.distanceThreshold ||
        (noDetour && distance <= _settings.distanceThresholdWhenNoPath)) {
        ++_nextEndpointIndex;
        // Wraps round the ring: with 4 endpoints, 3 is followed by 0. The count is tested first
        // because a remainder by zero is undefined.
        if (_traffic != nullptr && _traffic->EndpointsCount() > 0)
            _nextEndpointIndex %= _traffic->EndpointsCount();
    }

    // Comes after the pedals so that it overrules them, and after the steering, which needs the
    // throttle as chosen and not the zero set here.
    if (CarPedalRules::BrakesForTurn(direction, car.GetTransform().Forward(), car.Speed(),
                                     _settings.turnMaxSpeed, _settings.turnDotThreshold)) {
        car.Brake = true;
        car.Throttle = 0.0f;
    }
    if (pedals.cantReverse) _onCantReverse.Raise(*this);
}

// A point with no mesh within reach is returned as it is, leaving the path search to accept or
// refuse it.
glm::vec3 CarControlAI::Snapped(glm::vec3 point) const {
    engine::NavMeshHit hit;
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    if (navigation != nullptr &&
        navigation->SamplePosition(point, hit, kPathSnapDistance, _filter.AreaMask(), _agentTypeId))
        return hit.Position;
    return point;
}

// Gives the flat offset from source to the path's second corner, the first being the start. A path
// found at 10.0 s with an actuality time of 1 s is reused until just before 11.0 s, even if the
// target has changed, while the offset is still taken from the current source. The offset may be
// filled in even when false is returned, so test the result before using it.
bool CarControlAI::TryGetPath(glm::vec3 source, glm::vec3 target, glm::vec3& offset) {
    offset = glm::vec3(0.0f);
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    if (navigation == nullptr) return false;
    const double now = GetWorld().GetTime().TimeSinceStart();
    const bool current = _lastPathTime.has_value() && now < *_lastPathTime + _settings.pathActualityTime;
    if (!current &&
        !navigation->CalculatePath(Snapped(source), Snapped(target), _filter, _path, _agentTypeId)) {
        _lastPathTime.reset();
        return false;
    }
    if (_path.Corners.size() < 2) return false;
    offset = _path.Corners[1] - source;
    offset.y = 0.0f;
    if (_path.Status == engine::NavPathStatus::Invalid) return false;
    // Only a new, usable path starts the clock. Reuse does not prolong it, and after a failure the
    // next call searches again.
    if (!current) _lastPathTime = now;
    return true;
}

}  // namespace game
