/*
 * Offers the punch twist at full weight while the fists are active and at none otherwise; the
 * manager's turning speed, not this weight, smooths the change between them.
 */
#include "Plugins/App/Animations/RotationOffset/WeightedRotationOffset_Fists.h"

#include "Plugins/App/Weapons/Fists.h"

#include "Engine/Core/Errors.h"

namespace game {

void WeightedRotationOffset_Fists::Awake() {
    if (_fists == nullptr) throw engine::ArgumentNullException("_fists");
}

float WeightedRotationOffset_Fists::Weight() const {
    return _fists->AreActive() ? 1.0f : 0.0f;
}

glm::quat WeightedRotationOffset_Fists::Offset() const {
    return _fists->Hand() == Hand::Left ? _leftOffset : _rightOffset;
}

}  // namespace game
