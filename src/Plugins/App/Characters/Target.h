#pragma once

#include "Plugins/App/Characters/ITarget.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class DangerEventBus;
class IHasHealth;

// A hittable that is not a person (a car): hits go to the health holder on its object and every
// hit is broadcast as danger on the scene's bus.
class Target : public engine::Behaviour, public ITarget {
public:
    // Every target publishes its hits, so the bus is required when the template is assembled.
    explicit Target(DangerEventBus* eventBus);

    // Settings: before the target is created.
    void SetWeight(float weight) { _weight = weight; }
    void SetTeam(game::Team team) { _team = team; }

    bool IsActive() const override;
    void Hit(const DangerArgs& args) override;
    game::Team GetTeam() const override { return _team; }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    HitEvent& Destroyed() override { return _destroyedEvent; }
    HitEvent& WasHit() override { return _wasHitEvent; }
    glm::vec3 WorldPosition() const override;
    float Weight() const override { return _weight; }

protected:
    void Awake() override;

private:
    float _weight = 1.0f;
    game::Team _team = game::Team::None;
    DangerEventBus* _eventBus;
    IHasHealth* _hasHealth = nullptr;
    HitEvent _destroyedEvent;
    HitEvent _wasHitEvent;
};

}  // namespace game
