/*
 * Fires one-shot animator triggers for both sides of an ejection: the character being thrown out
 * of its seat, and the character starting to throw someone else out. The two events come from
 * different components, and both subscriptions last only while this behaviour is enabled.
 */
#include "Plugins/App/Animations/CharacterEjectionAnimation.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"

#include "Engine/Animation/Animator.h"

namespace game {

void CharacterEjectionAnimation::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
    CharacterLookup::RequireUnder(this, _carEnter);
    CharacterLookup::RequireUnder(this, _animator);
}

void CharacterEjectionAnimation::OnEnable() {
    _ejected = _characterInVehicle->Ejected().Subscribe(
        [this](CarSit&, ITarget*) { _animator->SetTrigger(animator_ids::Ejected); }, this);
    _startedEjecting =
        _carEnter->StartedEjecting().Subscribe([this] { _animator->SetTrigger(animator_ids::Hijack); }, this);
}

void CharacterEjectionAnimation::OnDisable() {
    // Each id must go back to the event that issued it.
    _characterInVehicle->Ejected().Unsubscribe(_ejected);
    _carEnter->StartedEjecting().Unsubscribe(_startedEjecting);
}

}  // namespace game
