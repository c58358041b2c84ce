/*
 * Compares the body's vertical speed with that of the step before: a fast fall that loses at least
 * half its speed within one step counts as a landing and becomes a hit in proportion to maximum
 * health.
 */
#include "Plugins/App/Characters/Movement/FallDamage.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

namespace game {

float FallDamageShare(float landingSpeed, float safeSpeed, float lethalSpeed) {
    if (landingSpeed <= safeSpeed) return 0.0f;
    // With 9 and 16, landing at 12.5 gives 3.5 / 7 = 0.5, half of full health.
    return std::min((landingSpeed - safeSpeed) / (lethalSpeed - safeSpeed), 1.0f);
}

FallDamage::FallDamage(const Settings& settings) : _settings(settings) {
    // The negated form refuses NaN too, and the strict comparison keeps the share's divisor above
    // 0.
    if (!(_settings.safeSpeed >= 0.0f && _settings.lethalSpeed > _settings.safeSpeed))
        throw engine::ArgumentException("A fall must be lethal only above the speed that is safe.");
}

void FallDamage::Awake() {
    ValidationExtensions::Require(this, _character);
    ValidationExtensions::Require(this, _body);
}

void FallDamage::FixedUpdate() {
    // Seated, dead or moved by code: no fall to speak of.
    if (_body->IsKinematic()) {
        _previousVerticalSpeed = 0.0f;
        return;
    }
    const float previous = _previousVerticalSpeed;
    const float vertical = _body->Velocity().y;
    _previousVerticalSpeed = vertical;
    const float falling = -previous;
    // Falling at 12 and then at 5 is a change of 7, at least 6, so it is a landing.
    if (falling <= _settings.safeSpeed || vertical - previous < falling * 0.5f) return;
    const float share = FallDamageShare(falling, _settings.safeSpeed, _settings.lethalSpeed);
    _character->Hit(DangerArgs(share * _character->MaxHealth(), DamageType::None, -engine::kUp));
}

}  // namespace game
