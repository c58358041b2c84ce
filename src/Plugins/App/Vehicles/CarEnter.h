#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Collider;
}

namespace game {

class Car;
class CarSit;
class Character;
class CharacterInVehicle;
class ICarEnterCondition;
class Stun;

// The character's car detector: a trigger volume that keeps the cars around it and gets the
// character into the nearest seat, pulling its occupant out if need be.
class CarEnter : public engine::Behaviour {
public:
    enum class Result : std::int32_t { Failure = 0, Eject = 1, Success = 2 };
    using SitFilter = std::function<bool(const CarSit&)>;

    explicit CarEnter(float maxSpeed = 1.0f) : _maxSpeed(maxSpeed) {}

    engine::Event<>& StartedEjecting() { return _startedEjecting; }

    Result TryEnterNearest(const SitFilter& filter = {});
    // The nearest seat of the cars around, or null.
    CarSit* FindNearestSit() const;
    // Distinct cars with a collider in the volume now.
    int CarCount() const;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    struct Contact {
        const engine::Collider* collider;
        engine::Handle<Car> car;
    };

    bool IsTracked(const Car* car, std::size_t before) const;

    float _maxSpeed;
    std::vector<ICarEnterCondition*> _conditions;
    Stun* _stun = nullptr;
    Character* _character = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    // One entry per car collider inside, so a car stays known while any of them is.
    std::vector<Contact> _contacts;
    engine::Event<> _startedEjecting;
};

}  // namespace game
