/*
 * Polls on every update whether the character is lying and copies the answer into an animator
 * bool, so the pose ends without a separate event.
 */
#include "Plugins/App/Animations/CharacterLayingAnimation.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Characters/Movement/Laying.h"

#include "Engine/Animation/Animator.h"

namespace game {

void CharacterLayingAnimation::Awake() {
    CharacterLookup::RequireUnder(this, _laying);
    CharacterLookup::RequireUnder(this, _animator);
}

void CharacterLayingAnimation::OnUpdate() {
    _animator->SetBool(animator_ids::Laying, _laying->IsActive());
}

}  // namespace game
