/*
 * Reacts to each use of the fists while enabled: triggers the punch, tells the animator which hand
 * swings and blocks movement for the fists' cooldown.
 */
#include "Plugins/App/Animations/CharacterPunchAnimation.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Movement/IMovementBlock.h"
#include "Plugins/App/Weapons/Fists.h"

#include "Engine/Animation/Animator.h"

namespace game {

void CharacterPunchAnimation::Awake() {
    // The fists can sit on an inactive object at this point, which the plain lookup is not asked
    // to search.
    CharacterLookup::RequireUnderIncludingInactive(this, _fists);
    CharacterLookup::RequireUnder(this, _animator);
    CharacterLookup::RequireUnder(this, _movementBlock);
}

void CharacterPunchAnimation::OnEnable() {
    _used = _fists->Used().Subscribe([this](Weapon&) { OnPunched(); }, this);
}

void CharacterPunchAnimation::OnDisable() {
    _fists->Used().Unsubscribe(_used);
}

void CharacterPunchAnimation::OnPunched() {
    _animator->SetTrigger(animator_ids::Punched);
    // -1 selects the left hand and 1 the right.
    _animator->SetFloat(animator_ids::PunchDirection, _fists->Hand() == Hand::Left ? -1.0f : 1.0f);
    _movementBlock->SetFor(_fists->Cooldown());
}

}  // namespace game
