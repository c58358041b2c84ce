#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Shared/Updates/ILateUpdatable.h"
#include "Plugins/App/Vehicles/Conditions/IColliderCondition.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class Character;
class CharacterInVehicle;
class Laying;

// The character above is alive.
class ColliderCondition_Alive : public engine::Component, public IColliderCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    Character* _character = nullptr;
};

// The character above has no seat.
class ColliderCondition_NotInCar : public engine::Component, public IColliderCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

// The character above did not just get out of a car (it would be hit by the car it left).
class ColliderCondition_NotJustExitedCar : public engine::Behaviour,
                                           public IColliderCondition,
                                           public IInitializable,
                                           public ILateUpdatable {
public:
    explicit ColliderCondition_NotJustExitedCar(float timeThreshold = 0.1f) : _timeThreshold(timeThreshold) {}

    bool IsMet() const override { return _remainingTime < 0.0f; }
    void Initialize() override { _remainingTime = -1.0f; }
    void OnLateUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _timeThreshold;
    float _remainingTime = -1.0f;
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::SubscriptionId _exited;
};

// The character above is not knocked down.
class ColliderCondition_NotLaying : public engine::Component, public IColliderCondition {
public:
    bool IsMet() const override;

protected:
    void Awake() override;

private:
    Laying* _laying = nullptr;
};

}  // namespace game
