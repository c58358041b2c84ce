/*
 * Lets a character switch between car and foot during a chase. All three states measure the
 * distance to the remembered aggressor with one helper: the first brakes and gets out when he is
 * close, the second looks for a seat when he is far, and the third picks how often the path is
 * renewed. Without an aggressor the first two do nothing and the third uses its normal period. The
 * first also answers the driving code's override queries, which depend on the frame stored by its
 * latest OnUpdate.
 */
#include "Plugins/App/AI/Police/PoliceCarStates.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Police/PossibleSitFilter.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

// The distance to the live aggressor, or false without one.
bool TryGetAggressorDistance(const DangerMemory& memory, const Character& character, float& distance) {
    ITarget* aggressor = nullptr;
    // Leaves distance untouched on failure, so callers test the result before they read it.
    if (!memory.TryGetLastDangerSource(aggressor)) return false;
    distance = glm::distance(character.GetTransform().Position(), aggressor->GetTransform().Position());
    return true;
}

}  // namespace

void ExitCarWhenAggressorIsClose::OnAwaken() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _characterInVehicle);
    _dangerMemory = &DangerMemory::RequireFor(this);
}

void ExitCarWhenAggressorIsClose::OnUpdate(float, IFsa<EasyTriggerRef>&) {
    float distance = 0.0f;
    if (!TryGetAggressorDistance(*_dangerMemory, *_character, distance) || distance > _distanceThreshold)
        return;
    CarSit* sit = nullptr;
    if (!_characterInVehicle->TryGetSit(sit)) return;
    Car& car = sit->GetCar();
    // Stamped on every braking update, even when he is still too fast to get out; the overrides
    // lapse by themselves once the stamps stop.
    _stoppingFrame = GetWorld().GetTime().FrameCount();
    car.Brake = true;
    const glm::vec3 velocity = car.Velocity();
    // Squares are compared to spare a square root. Above the limit he stays seated with the brake
    // on, and the next update tries again.
    if (glm::dot(velocity, velocity) <= _maxCarSpeed * _maxCarSpeed) _characterInVehicle->Exit(false, false);
}

bool ExitCarWhenAggressorIsClose::Stopping() const {
    // A stamp from frame 100 holds in frames 100 and 101 and has lapsed in 102. The initial -2
    // keeps this false even in frame 0, as 0 - (-2) is 2.
    return GetWorld().GetTime().FrameCount() - _stoppingFrame <= 1;
}

bool ExitCarWhenAggressorIsClose::TryGetThrottle(float& throttle) {
    // Returning false leaves throttle as it was, which tells the caller that nothing is
    // overridden.
    if (!Stopping()) return false;
    throttle = 0.0f;
    return true;
}

bool ExitCarWhenAggressorIsClose::TryGetMaxSpeed(float& maxSpeed) {
    if (!Stopping()) return false;
    maxSpeed = 0.0f;
    return true;
}

void JoinNearestCarIfAggressorIsFar::OnAwaken() {
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _characterInVehicle);
    ValidationExtensions::RequireInChildren(_character, _carEnter);
    _dangerMemory = &DangerMemory::RequireFor(this);
    PossibleSitFilter* filter = nullptr;
    ValidationExtensions::Require(this, filter);
    // The lambda keeps a plain pointer to the filter component, so the filter has to live as long
    // as this state uses it.
    _sitFilter = [filter](const CarSit& sit) { return filter->IsTrue(sit); };
}

void JoinNearestCarIfAggressorIsFar::OnUpdate(float, IFsa<EasyTriggerRef>&) {
    CarSit* sit = nullptr;
    // Someone already seated is left alone, so he does not hop from car to car.
    if (_characterInVehicle->TryGetSit(sit)) return;
    float distance = 0.0f;
    if (!TryGetAggressorDistance(*_dangerMemory, *_character, distance) || distance < _minDistance) return;
    _carEnter->TryEnterNearest(_sitFilter);
}

void AggressorPeriodicAgentPathResetState::OnAwaken() {
    PeriodicAgentPathResetState::OnAwaken();
    ValidationExtensions::RequireInParent(this, _character);
    _dangerMemory = &DangerMemory::RequireFor(this);
}

float AggressorPeriodicAgentPathResetState::Period() const {
    float distance = 0.0f;
    // No aggressor counts as near here. With one, a distance of exactly _maxDistance already gives
    // the far period, since the comparison is strict.
    if (!TryGetAggressorDistance(*_dangerMemory, *_character, distance)) return _period;
    return distance < _maxDistance ? _period : _farPeriod;
}

}  // namespace game
