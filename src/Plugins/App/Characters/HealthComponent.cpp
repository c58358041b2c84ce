/*
 * Keeps health between 0 and the maximum; death is final until Initialize revives it at full
 * health.
 */
#include "Plugins/App/Characters/HealthComponent.h"

#include <algorithm>

namespace game {

void HealthComponent::SetHealth(float value) {
    if (!_isAlive) return;
    _health = std::clamp(value, 0.0f, _maxHealth);
    if (value <= 0.0f) _isAlive = false;
}

void HealthComponent::Initialize() {
    _isAlive = true;
    _health = _maxHealth;
}

}  // namespace game
