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
        _animator->SetBool(animator_ids::ExitingCarImmediately, false);
        _carJumpAway->Finish();
    }
}

void CharacterCarAnimationData::OnUpdate() {
    CarSit* sit = nullptr;
    IPassenger* passenger = nullptr;
    if (!_characterInVehicle->TryGetSit(sit) || !sit->TryGetPassenger(passenger) ||
        passenger != _characterInVehicle)
        return;
    Door& door = sit->GetDoor();
    const float step = _openValueSpeed * GetWorld().GetTime().DeltaTime();
    door.SetOpen(engine::MoveTowards(door.GetOpen(), _animator->GetFloat(animator_ids::DoorOpenValue), step));
}

}  // namespace game
