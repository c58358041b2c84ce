/*
 * Each update looks up the equipped gun's remaining reload time and turns it into animator
 * parameters. The late update then overwrites the local rotations of chest and head, for as long
 * as the reload runs. The same reload test also answers whether the arms layer is wanted.
 */
#include "Plugins/App/Animations/CharacterReloadAnimation.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Animations/EquippedGunReload.h"
#include "Plugins/App/Weapons/GunConfig.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {

void CharacterReloadAnimation::Awake() {
    CharacterLookup::RequireUnder(this, _animator);
    CharacterLookup::RequireUnder(this, _arsenal);
    _chest = _animator->GetBoneTransform(engine::HumanBone::Chest);
    _head = _animator->GetBoneTransform(engine::HumanBone::Head);
}

bool CharacterReloadAnimation::IsReloading() const {
    return game::IsReloading(*_arsenal);
}

void CharacterReloadAnimation::OnUpdate() {
    float remaining = 0.0f;
    const Gun* gun = ReloadingGun(*_arsenal, remaining);
    _animator->SetBool(animator_ids::Reloading, gun != nullptr);
    if (gun == nullptr) {
        // Without a reload the progress rests at its end value.
        _animator->SetFloat(animator_ids::ReloadProgress, 1.0f);
        return;
    }
    const float duration = gun->GunConfig().ReloadDuration();
    // A reload of no length is done at once, rather than a division by zero.
    float progress = 1.0f;
    if (duration > 0.0f) {
        // Only the fraction is kept, so a modifier above 1 repeats the clip: with modifier 2,
        // duration 2 and 0.5 remaining, raw is 1.5 and progress 0.5.
        const float raw = _settings.progressModifier * (1.0f - remaining / duration);
        progress = std::clamp(raw - std::floor(raw), 0.0f, 1.0f);
    }
    _animator->SetFloat(animator_ids::ReloadProgress, progress);
    _animator->SetFloat(animator_ids::ReloadType, gun->GunConfig().ReloadType());
}

void CharacterReloadAnimation::OnLateUpdate() {
    if (!IsReloading()) return;
    // Each bone is checked by itself, so lacking one still poses the other.
    if (_chest) _chest->SetLocalRotation(_settings.chestRotation);
    if (_head) _head->SetLocalRotation(_settings.headRotation);
}

}  // namespace game
