/*
 * Turns a hit reported through its base class into a flinch trigger, provided the character is
 * still alive when the hit is handled.
 */
#include "Plugins/App/Animations/CharacterHitAnimation.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"

#include "Engine/Animation/Animator.h"

namespace game {

void CharacterHitAnimation::Awake() {
    Character_OnWasHit_Base::Awake();
    CharacterLookup::RequireUnder(this, _animator);
}

void CharacterHitAnimation::OnWasHit(const DangerArgs&) {
    if (GetCharacter().IsAlive()) _animator->SetTrigger(animator_ids::WasHit);
}

}  // namespace game
