#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"

namespace game {

class CarEnter;

// A person set down beside a car gets in: for a short while after it is switched on, in its states,
// it tries the nearest seat, and stops once in or once the time is up.
class AutoEnterNearestCar final : public EasyStateBehaviour, public IInitializable {
public:
    explicit AutoEnterNearestCar(float maxWaitTime = 0.5f, bool enabledByDefault = false)
        : _maxWaitTime(maxWaitTime), _enabledByDefault(enabledByDefault) {}

    bool UpdateEnabled() const override { return true; }
    float WaitTime() const { return _waitTime; }
    // Back to the flag it was created with, with the time started again.
    void Initialize() override;

protected:
    void OnAwaken() override;
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    float _maxWaitTime;
    bool _enabledByDefault;
    CarEnter* _carEnter = nullptr;
    float _waitTime = 0.0f;
};

}  // namespace game
