#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/App/Shared/Updates/IFixedUpdatable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class Car;
class Character;
class IColliderCondition;
class ITarget;
class Laying;

// On a character's trigger volume: a car that keeps touching the character hurts it every check
// and keeps it down; a standing one is only hurt by a car moving at least at the minimum speed.
// A car touching with several colliders counts once.
class CharacterCarHitTrigger : public engine::Behaviour, public IInitializable, public IFixedUpdatable {
public:
    struct Settings {
        float layingDuration = 1.0f;
        float damagePerSecond = 1.0f;
        float minSpeed = 1.0f;
        float checkTimePeriod = 0.2f;
    };
    static constexpr std::size_t kContactCapacity = 32;

    CharacterCarHitTrigger() : CharacterCarHitTrigger(Settings()) {}
    explicit CharacterCarHitTrigger(const Settings& settings) : _settings(settings) {}

    void Initialize() override;
    void OnFixedUpdate() override;
    float RemainingTime() const { return _remainingTime; }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    struct CarContact {
        engine::Rigidbody* body;
        Car* car;
        ITarget* source;
        // The source may be gone by the time of the hit; the car then stands in for it.
        engine::Handle<engine::Component> sourceOwner;
        bool operator==(const CarContact& other) const {
            return body == other.body && car == other.car && source == other.source;
        }
    };
    struct ColliderContact {
        engine::Collider* collider;
        CarContact car;
    };

    Settings _settings;
    float _remainingTime = 0.0f;
    Character* _character = nullptr;
    Laying* _laying = nullptr;
    std::vector<IColliderCondition*> _conditions;
    std::vector<ColliderContact> _contacts;
    std::vector<CarContact> _cars;
};

}  // namespace game
