/*
 * Turns the equipped weapon into a sprite: the base class decides when Refresh runs, and the icon
 * name in the weapon's config picks the picture from HudIcons.
 */
#include "Plugins/App/UI/EquippedWeaponView.h"

#include "Plugins/App/UI/HudIcons.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Image.h"

namespace game {

EquippedWeaponView::EquippedWeaponView(engine::Image* image) : _image(image) {
    if (image == nullptr) throw engine::ArgumentNullException("image");
}

void EquippedWeaponView::Refresh() {
    const Weapon* weapon = EquippedWeapon();
    _image->SetEnabled(weapon != nullptr);
    // With nothing in hand the previous sprite stays set on the disabled image.
    if (weapon != nullptr) _image->SetSprite(HudIcons::Weapon(weapon->Config().Icon()));
}

}  // namespace game
