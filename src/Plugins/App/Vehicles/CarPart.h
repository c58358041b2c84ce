#pragma once

#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class Car;
class IHasHealth;
class ITarget;

// A piece of a car's body with its own durability. Every hit goes on to the car's target, so
// the car's health drops with it; the part itself wears down to zero once per life.
class CarPart : public engine::Behaviour, public IHittable, public IInitializable {
public:
    explicit CarPart(float maxDurability = 100.0f) : _maxDurability(maxDurability) {}

    engine::Event<>& DurabilityChanged() { return _durabilityChanged; }
    float Durability() const { return _durability; }
    float MaxDurability() const { return _maxDurability; }
    const std::vector<engine::Collider*>& Colliders() const { return _colliders; }
    Car& GetCar() const { return *_car; }

    bool IsActive() const override;
    void Hit(const DangerArgs& args) override;
    Team GetTeam() const override;
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    HitEvent& Destroyed() override { return _destroyed; }
    HitEvent& WasHit() override { return _wasHit; }

    void Initialize() override { SetDurability(_maxDurability); }

protected:
    void Awake() override;

private:
    void SetDurability(float value);

    float _maxDurability;
    float _durability = 0.0f;
    std::vector<engine::Collider*> _colliders;
    IHasHealth* _hasHealth = nullptr;
    ITarget* _target = nullptr;
    Car* _car = nullptr;
    engine::Event<> _durabilityChanged;
    HitEvent _destroyed;
    HitEvent _wasHit;
};

}  // namespace game
