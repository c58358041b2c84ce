/*
 * Polls the equipped weapon each frame and turns the remaining reload time into a fill between
 * empty and full, touching the image only when that value changes. An empty optional stands for
 * having no bar to show, which keeps it apart from a reload that has just begun at zero.
 */
#include "Plugins/App/UI/ReloadBarView.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Image.h"

namespace game {

ReloadBarView::ReloadBarView(engine::Image* image) : _image(image) {
    if (image == nullptr) throw engine::ArgumentNullException("image");
    // Update acts only on a change and the last fill starts out empty, so without this line the
    // bar would stay visible until a first reload had ended.
    _image->SetEnabled(false);
}

void ReloadBarView::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _characterArsenal = &player->Get<CharacterArsenal>();
}

std::optional<float> ReloadBarView::CurrentFill() const {
    Weapon* weapon = nullptr;
    if (!_characterArsenal->TryGetEquippedWeapon(weapon)) return std::nullopt;
    // The cast gives null for a weapon that is not a gun, which is then treated as nothing to
    // reload.
    const Gun* gun = dynamic_cast<const Gun*>(weapon);
    float remaining = 0.0f;
    // Nothing left to wait (an instant reload, a zero duration) shows no bar rather than a full
    // one for a frame, or 0/0.
    if (gun == nullptr || !gun->TryGetRemainingReloadTime(remaining) || !(remaining > 0.0f))
        return std::nullopt;
    const float duration = gun->GunConfig().ReloadDuration();
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(duration > 0.0f)) return std::nullopt;
    // With 0.5 seconds left of 2 the fill is 0.75.
    return 1.0f - remaining / duration;
}

void ReloadBarView::Update() {
    const std::optional<float> fill = CurrentFill();
    if (fill == _lastFill) return;
    _lastFill = fill;
    _image->SetEnabled(fill.has_value());
    _image->SetFillAmount(fill.value_or(0.0f));
}

}  // namespace game
