/*
 * Copies the character's car state into animator parameters. Events supply what is set once, the
 * car type at the start of entering and the flag for an immediate exit, while the update refreshes
 * the seated, exiting and side values. It also acts as a look-at lock for as long as the character
 * has a car.
 */
#include "Plugins/App/Animations/CharacterCarAnimations.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"

#include "Engine/Animation/Animator.h"

namespace game {

void CharacterCarAnimations::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this, &_character);
    CharacterLookup::RequireUnder(this, _animator);
}

void CharacterCarAnimations::OnEnable() {
    _startedEntering = _characterInVehicle->StartedEntering().Subscribe(
        [this](CarSit& sit) {
            _animator->SetFloat(animator_ids::CarType, static_cast<float>(sit.GetCar().Type()));
        },
        this);
    _exited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit&, CharacterInVehicle::ExitType type) {
            // Only set here; CharacterCarAnimationData clears the flag when the jump's clip ends
            // or times out.
            if (type == CharacterInVehicle::ExitType::Immediate)
                _animator->SetBool(animator_ids::ExitingCarImmediately, true);
        },
        this);
}

void CharacterCarAnimations::OnDisable() {
    // The ids kept from OnEnable are needed to remove these handlers, or enabling again would add
    // second ones.
    _characterInVehicle->StartedEntering().Unsubscribe(_startedEntering);
    _characterInVehicle->Exited().Unsubscribe(_exited);
}

bool CharacterCarAnimations::IsActive() const {
    Car* car = nullptr;
    return _characterInVehicle->TryGetCar(car, CarSitType::Any);
}

void CharacterCarAnimations::OnUpdate() {
    CarSit* sit = nullptr;
    const bool seated = _characterInVehicle->TryGetSit(sit);
    _animator->SetBool(animator_ids::InCar, seated);
    _animator->SetBool(animator_ids::ExitingCar, _characterInVehicle->State() == PassengerState::Exiting);
    // Written only while there is a seat to ask, so the last side stays in the animator after the
    // seat is gone.
    if (seated) _animator->SetFloat(animator_ids::CarSide, sit->Type() == CarSitType::Driver ? 0.0f : 1.0f);
}

}  // namespace game
