/*
 * Times a punch with two clocks. The time since the last attack decides when the hand triggers may
 * hurt, while a countdown set in OnUsed and run down in Update blocks the next punch.
 */
#include "Plugins/App/Weapons/Fists.h"

#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Util/RandomGenerator.h"

namespace game {

Fists::Fists(const Settings& settings)
    : _config(settings.config), _damageWindow(settings.damageWindow), _useDelay(settings.useDelay) {
    if (_config == nullptr) throw engine::ArgumentNullException("config");
}

void Fists::Awake() {
    Weapon::Awake();
    ValidationExtensions::RequireInParent(this, _owner);
}

bool Fists::CanBeUsed() const {
    return Weapon::CanBeUsed() && !AreActive();
}

bool Fists::CanDealDamage() const {
    if (!IsBusy()) return false;
    const double progress = TimeSinceLastAttack() / Cooldown();
    // Half-open range: with a cooldown of 2 s and a window of 0.25 to 0.5, damage is possible from
    // 0.5 s up to, but not at, 1 s.
    return _damageWindow.x <= progress && progress < _damageWindow.y;
}

void Fists::OnUsed() {
    // The timer and hand are set before the base call, so anything it triggers sees the new punch.
    _remainingTime = _useDelay + Cooldown();
    _hand = GetWorld().GetRandom().Value01() < 0.5f ? game::Hand::Right : game::Hand::Left;
    Weapon::OnUsed();
}

void Fists::Update() {
    if (!_remainingTime) return;
    *_remainingTime -= GetWorld().GetTime().DeltaTime();
    if (*_remainingTime <= 0.0f) _remainingTime.reset();
}

}  // namespace game
