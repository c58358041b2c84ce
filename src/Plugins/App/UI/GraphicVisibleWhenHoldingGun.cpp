/*
 * Shows or hides one graphic by the type of the equipped weapon, each time the base class calls
 * Refresh.
 */
#include "Plugins/App/UI/GraphicVisibleWhenHoldingGun.h"

#include "Plugins/App/Weapons/Gun.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Graphic.h"

namespace game {

GraphicVisibleWhenHoldingGun::GraphicVisibleWhenHoldingGun(engine::Graphic* targetGraphic)
    : _targetGraphic(targetGraphic) {
    if (targetGraphic == nullptr) throw engine::ArgumentNullException("targetGraphic");
}

void GraphicVisibleWhenHoldingGun::Refresh() {
    // dynamic_cast gives null for a null pointer too, so an empty hand hides the graphic just like
    // a weapon that is no gun.
    _targetGraphic->SetEnabled(dynamic_cast<Gun*>(EquippedWeapon()) != nullptr);
}

}  // namespace game
