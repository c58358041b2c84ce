/*
 * Links the car clips to the seat logic in both directions. Clip events finish entering, exiting
 * or jumping away, and timeouts call the same finishers when an event does not come. On each
 * update the animator's door value also moves the door of the seat the character occupies.
 */
#include "Plugins/App/Animations/CharacterCarAnimationData.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Vehicles/CarJumpAway.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Door.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Scalar.h"

namespace game {

void CharacterCarAnimationData::Awake() {
    ValidationExtensions::Require(this, _animator);
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
    CharacterLookup::RequireUnder(this, _carJumpAway);
}

void CharacterCarAnimationData::OnAnimationEvent(std::string_view eventName) {
    if (eventName == kFinishedEntering) {
        _characterInVehicle->OnFinishedEntering();
    } else if (eventName == kFinishedExiting) {
        _characterInVehicle->OnFinishedExiting();
    } else if (eventName == kFinishedExitingImmediately) {
        FinishJump();
    }
}

// Shared by the event and the timeout, so the animator flag and the jump end together.
void CharacterCarAnimationData::FinishJump() {
    _animator->SetBool(animator_ids::ExitingCarImmediately, false);
    _carJumpAway->Finish();
}

void CharacterCarAnimationData::EndOverdueMoves(float deltaTime) {
    // One reading serves both checks, so finishing an entry here cannot start the exit timer in
    // the same call.
    const PassengerState state = _characterInVehicle->State();
    if (_entering.Expired(state == PassengerState::Entering, deltaTime))
        _characterInVehicle->OnFinishedEntering();
    if (_exiting.Expired(state == PassengerState::Exiting, deltaTime))
        _characterInVehicle->OnFinishedExiting();
    if (_jumping.Expired(_carJumpAway->IsActive(), deltaTime)) FinishJump();
}

void CharacterCarAnimationData::OnUpdate() {
    // Done before the seat is looked up, so the door code works with the state left by a forced
    // finish.
    EndOverdueMoves(GetWorld().GetTime().DeltaTime());
    CarSit* sit = nullptr;
    IPassenger* passenger = nullptr;
    // The seat must also name this character as its passenger; otherwise its door is left alone.
    if (!_characterInVehicle->TryGetSit(sit) || !sit->TryGetPassenger(passenger) ||
        passenger != _characterInVehicle)
        return;
    Door& door = sit->GetDoor();
    const float step = _openValueSpeed * GetWorld().GetTime().DeltaTime();
    door.SetOpen(engine::MoveTowards(door.GetOpen(), _animator->GetFloat(animator_ids::DoorOpenValue), step));
}

}  // namespace game
