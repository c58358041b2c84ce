#pragma once

#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Movement/IStunProvider.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

namespace game {

class Character;
class IMaxHealthOverride;

namespace detail {

// A character is both a hittable and a stun provider, and both interfaces call their flag
// IsActive; each side answers through a name of its own.
class CharacterHittableSide : public ITarget {
public:
    bool IsActive() const final { return IsHittable(); }

protected:
    virtual bool IsHittable() const = 0;
};

class CharacterStunSide : public IStunProvider {
public:
    bool IsActive() const final { return IsStunned(); }

protected:
    virtual bool IsStunned() const = 0;
};

}  // namespace detail

// A person: player, pedestrian, gangster or police officer. Hits lower its health and raise
// HealthChanged, WasHit and, when it dies, Destroyed, in that order. Dead, it counts as stunned.
class Character : public engine::Behaviour,
                  public detail::CharacterHittableSide,
                  public IHasHealth,
                  public detail::CharacterStunSide {
public:
    using HealthChangedEvent = engine::Event<Character&>;

    // The hittable's IsActive: enabled and alive.
    using detail::CharacterHittableSide::IsActive;

    // Settings: before the character is created.
    void SetInitialTeam(game::Team team) { _team = team; }
    void SetPositionOffset(glm::vec3 offset) { _positionOffset = offset; }
    void SetDefaultMaxHealth(float maxHealth) { _maxHealth = maxHealth; }

    void Hit(const DangerArgs& args) override;
    game::Team GetTeam() const override { return _team; }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    HitEvent& Destroyed() override { return _destroyedEvent; }
    HitEvent& WasHit() override { return _wasHitEvent; }
    HealthChangedEvent& HealthChanged() { return _healthChangedEvent; }

    glm::vec3 WorldPosition() const override { return _worldPosition; }
    float Weight() const override { return 1.0f; }

    bool IsAlive() const override { return _isAlive; }
    float Health() const override { return _health; }
    // Clamped to 0..MaxHealth; reaching 0 kills silently (no WasHit, no Destroyed).
    void SetHealth(float value) override;
    float MaxHealth() const override;

    bool Invincible() const { return _invincible; }
    void SetInvincible(bool invincible) { _invincible = invincible; }

    // Alive with full health again (respawn, revival), without HealthChanged.
    void Initialize() override;
    // Lasts until the character is next disabled.
    void OverrideTeam(game::Team team) { _team = team; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool IsHittable() const override { return _enabled && _isAlive; }
    bool IsStunned() const override { return !_isAlive; }

private:
    void UpdateWorldPosition();

    game::Team _team = game::Team::None;
    glm::vec3 _positionOffset{0.0f};
    float _maxHealth = 100.0f;
    glm::vec3 _worldPosition{0.0f};
    bool _invincible = false;
    bool _isAlive = true;
    IMaxHealthOverride* _override = nullptr;
    engine::Transform* _transform = nullptr;
    bool _enabled = false;
    float _health = 0.0f;
    game::Team _initialTeam = game::Team::None;

    HitEvent _wasHitEvent;
    HealthChangedEvent _healthChangedEvent;
    HitEvent _destroyedEvent;
};

}  // namespace game
