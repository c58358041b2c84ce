#include "Plugins/App/AI/Vehicles/CarSensors.h"

#include "Plugins/App/AI/Vehicles/Sensor.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Util/RandomGenerator.h"

namespace game {

CarSensors::CarSensors(Sensor* forward, Sensor* rear, float timeToLive)
    : _forward(forward),
      _rear(rear),
      _timeToLive(timeToLive),
      _forwardIsFree([this] { return !_forward->Hit(); }),
      _backIsFree([this] { return !_rear->Hit(); }) {
    if (_forward == nullptr) throw engine::ArgumentNullException("forward");
    if (_rear == nullptr) throw engine::ArgumentNullException("rear");
}

void CarSensors::Awake() {
    // A draw of its own, from the component's identity: drivers added to a scene leave the
    // shared random sequence, and so everyone else's draws, as they were.
    engine::RandomGenerator stagger(InstanceId());
    _timeToInvalidate = stagger.Range(0.0f, _timeToLive);
}

void CarSensors::OnFixedUpdate() {
    _timeToInvalidate -= GetWorld().GetTime().FixedDeltaTime();
    if (_timeToInvalidate > 0.0f) return;
    _forwardIsFree.Invalidate();
    _backIsFree.Invalidate();
    _timeToInvalidate = _timeToLive;
}

}  // namespace game
