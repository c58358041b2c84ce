#include "Plugins/App/Characters/Character.h"

#include "Plugins/App/Characters/IMaxHealthOverride.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// Health counts as gone at 0 within rounding. Compared against the tolerance with <=, so exactly 0
// holds even where denormals read as 0 and a strict "below the tolerance" test would fail.
bool IsHealthDepleted(float health) {
    const float magnitude = std::fabs(health);
    return magnitude <= std::max(1e-6f * magnitude, 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

void Character::Awake() {
    _override = GetGameObject().GetComponentInChildren<IMaxHealthOverride>();
    _transform = &engine::Component::GetTransform();
    _isAlive = true;
    _initialTeam = _team;
    _health = MaxHealth();
}

void Character::OnEnable() {
    UpdateWorldPosition();
    _enabled = true;
}

void Character::OnDisable() {
    _enabled = false;
    _team = _initialTeam;
}

void Character::LateUpdate() {
    UpdateWorldPosition();
}

void Character::UpdateWorldPosition() {
    _worldPosition = _transform->Position() + _transform->Rotation() * _positionOffset;
}

float Character::MaxHealth() const {
    return _override ? _override->MaxHealth() : _maxHealth;
}

void Character::SetHealth(float value) {
    if (!_isAlive) return;
    _health = std::clamp(value, 0.0f, MaxHealth());
    _healthChangedEvent.Raise(*this);
    // After the raise: HealthChanged listeners still see the character alive at 0.
    if (IsHealthDepleted(_health)) _isAlive = false;
}

void Character::Hit(const DangerArgs& args) {
    if (_invincible || !_isAlive) return;
    SetHealth(_health - args.Damage);
    _wasHitEvent.Raise(*this, args);
    if (!_isAlive) _destroyedEvent.Raise(*this, args);
}

void Character::Initialize() {
    _isAlive = true;
    _health = MaxHealth();
}

}  // namespace game
