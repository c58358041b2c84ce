/*
 * Polls the arsenal every frame and rewrites the ammunition text only when the weapon, the reserve
 * or a gun's clip differs from what was last written. _oldTotal doubles as the sign that something
 * is shown: losing or changing the weapon empties it, which forces the next rewrite.
 */
#include "Plugins/App/UI/BulletCountView.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/UI/Formatting/DesignerFormat.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace game {

BulletCountView::BulletCountView(engine::Image* panel, engine::Text* text) : _panel(panel), _text(text) {
    if (panel == nullptr) throw engine::ArgumentNullException("panel");
    if (text == nullptr) throw engine::ArgumentNullException("text");
    _stringBuilder.reserve(24);
}

void BulletCountView::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _arsenal = &player->Get<CharacterArsenal>();
}

void BulletCountView::Start() {
    Update();
}

void BulletCountView::Update() {
    Weapon* weapon = nullptr;
    if (!_arsenal->TryGetEquippedWeapon(weapon)) {
        // Later frames without a weapon find _oldTotal empty and leave the text alone.
        if (_oldTotal) _text->SetEnabled(false);
        // Forgotten, so the same weapon taken up again with the same ammunition shows again.
        _oldTotal.reset();
        return;
    }
    const Gun* gun = dynamic_cast<const Gun*>(weapon);
    if (weapon != _previousWeapon) {
        _previousWeapon = weapon;
        _panel->SetEnabled(gun != nullptr);
        // Needed even when both weapons have equal numbers. It also makes a clip count left from
        // an earlier gun harmless, since the reserve is compared first.
        _oldTotal.reset();
    }
    const int reserve = _arsenal->GetProjectilesCount(weapon->Config());
    // An empty optional never equals a number, so a cleared _oldTotal always goes on. With "12/48"
    // shown, a clip of 11 and a reserve still at 48 fail the second test and give "11/48".
    if (_oldTotal == reserve && (gun == nullptr || _oldClip == gun->BulletsInClip())) return;
    _stringBuilder.clear();
    if (gun != nullptr) {
        AppendInteger(_stringBuilder, gun->BulletsInClip());
        _stringBuilder += '/';
        AppendInteger(_stringBuilder, reserve);
        _oldClip = gun->BulletsInClip();
    }
    // For a weapon that is not a gun the builder is still empty, so the text becomes blank.
    _text->SetText(_stringBuilder);
    _text->SetEnabled(true);
    _oldTotal = reserve;
}

}  // namespace game
