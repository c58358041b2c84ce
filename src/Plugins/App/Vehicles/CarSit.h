#pragma once

#include "Plugins/App/Vehicles/CarSitType.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Physics/Physics.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Car;
class Door;
class IPassenger;
class ITarget;

// A seat of a car, with its door on the same object. The seat's side (its local x) decides on
// which side of the car one gets in and out.
class CarSit : public engine::Behaviour {
public:
    enum class EventType : std::int32_t {
        StartedEntering = 0,
        FinishedEntering = 1,
        StartedExiting = 2,
        FinishedExiting = 3
    };

    struct Settings {
        CarSitType type = CarSitType::Driver;
        float entryDistance = 1.0f;
        float exitDistance = 1.0f;
        std::uint32_t blockCheckMask = engine::Physics::kAllLayers;
        glm::vec3 blockCheckBoxSize{0.5f, 2.0f, 0.5f};
        glm::vec3 blockCheckBoxOffset{0.0f};  // added without rotation
    };

    static constexpr int kBlockCheckCapacity = 10;

    explicit CarSit(const Settings& settings, engine::Transform* endPosition = nullptr)
        : _settings(settings), _endPosition(endPosition) {}

    engine::Event<IPassenger*>& PassengerWasSet() { return _passengerWasSet; }
    engine::Event<ITarget*>& Ejected() { return _ejected; }
    engine::Event<EventType>& PassengerEventHappened() { return _passengerEventHappened; }

    Door& GetDoor() const { return *_door; }
    engine::Transform* EndPosition() const { return _endPosition; }
    bool IsBusy() const { return _passenger != nullptr; }
    CarSitType Type() const { return _settings.type; }
    bool Is(CarSitType sitType) const { return CarSitTypeExt::Is(_settings.type, sitType); }
    Car& GetCar() const { return *_car; }

    glm::vec3 GetEntryPoint() const { return GetNearPoint(_settings.entryDistance); }
    glm::vec3 GetExitPoint() const { return GetNearPoint(_settings.exitDistance); }
    bool TryGetPassenger(IPassenger*& passenger) const {
        passenger = _passenger;
        return passenger != nullptr;
    }
    void SetPassenger(IPassenger* passenger);
    // Pulls the occupant out (if any) and tells the listeners who did it.
    void Eject(ITarget* ejector);
    // Something that is not this car stands where one would get out.
    bool IsBlocked() const;
    void OnPassengerEvent(EventType eventType) { _passengerEventHappened.Raise(eventType); }

protected:
    void Awake() override;

private:
    glm::vec3 GetNearPoint(float distance) const;

    Settings _settings;
    engine::Transform* _endPosition;
    IPassenger* _passenger = nullptr;
    Car* _car = nullptr;
    Door* _door = nullptr;
    mutable std::array<engine::Collider*, kBlockCheckCapacity> _colliders{};
    engine::Event<IPassenger*> _passengerWasSet;
    engine::Event<ITarget*> _ejected;
    engine::Event<EventType> _passengerEventHappened;
};

}  // namespace game
