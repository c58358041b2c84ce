#pragma once

#include "Plugins/App/Shared/Cache.h"
#include "Plugins/App/Shared/Updates/IFixedUpdatable.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class Sensor;

// The driver's view ahead and behind, kept for a while: each answer is asked of its sensor only
// when read and at most once per time to live, and drivers refresh at staggered moments.
class CarSensors final : public engine::Behaviour, public IFixedUpdatable {
public:
    CarSensors(Sensor* forward, Sensor* rear, float timeToLive = 0.1f);

    bool ForwardIsFree() { return _forwardIsFree.Value(); }
    bool BackIsFree() { return _backIsFree.Value(); }

    void OnFixedUpdate() override;

protected:
    void Awake() override;

private:
    Sensor* _forward;
    Sensor* _rear;
    float _timeToLive;
    float _timeToInvalidate = 0.0f;
    Cache<bool> _forwardIsFree;
    Cache<bool> _backIsFree;
};

}  // namespace game
