/*
 * Mirrors the protection flag into an animator bool on every update; whoever sets the flag needs
 * no knowledge of the animator, and clearing it ends the pose.
 */
#include "Plugins/App/Animations/CharacterProtectionAnimation.h"

#include "Plugins/App/AI/Protection.h"
#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"

#include "Engine/Animation/Animator.h"

namespace game {

void CharacterProtectionAnimation::Awake() {
    CharacterLookup::RequireUnder(this, _protection);
    CharacterLookup::RequireUnder(this, _animator);
}

void CharacterProtectionAnimation::OnUpdate() {
    _animator->SetBool(animator_ids::Protection, _protection->IsActive);
}

}  // namespace game
