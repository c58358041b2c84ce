/*
 * Places the drawn body between the street and the seat from the progress of the current car clip.
 * Entering blends from the entry point to the seat, exiting from the seat to the exit point, and
 * otherwise the body rests on its parent.
 */
#include "Plugins/App/Animations/CharacterCarClimb.h"

#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"

#include <glm/common.hpp>

#include <algorithm>

namespace game {

namespace {

// Parts of the clips over which the body moves between the street and the seat.
constexpr float kSitDownFrom = 0.35f;
// Smoothstep eases between the two ends: entering at 0.625 is halfway from 0.35 to 0.9, which
// gives a blend of 0.5.
constexpr float kSitDownTo = 0.9f;
constexpr float kStandUpFrom = 0.15f;
constexpr float kStandUpTo = 0.8f;

// Beside the seat, on the ground the car stands on.
glm::vec3 OnTheStreet(const CarSit& sit, glm::vec3 point) {
    // Only the height is replaced, so the body does not rise or sink towards the point's own
    // height.
    point.y = sit.GetCar().GetTransform().Position().y;
    return point;
}

}  // namespace

void CharacterCarClimb::Awake() {
    ValidationExtensions::Require(this, _animator);
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
}

float CharacterCarClimb::StateProgress(const char* state) const {
    // Zero outside the named state keeps the body at the start of its move until the clip begins.
    return _animator->IsInState(0, state) ? _animator->CurrentStateNormalizedTime(0) : 0.0f;
}

void CharacterCarClimb::OnLateUpdate() {
    engine::Transform& body = GetTransform();
    CarSit* sit = nullptr;
    const bool seated = _characterInVehicle->TryGetSit(sit);
    const PassengerState state = _characterInVehicle->State();
    if (seated && state == PassengerState::Exiting) {
        const float progress = std::max(StateProgress(kExitState), StateProgress(kEjectedState));
        // The maximum keeps the blend from falling back when the clip's state ends and its
        // progress reads 0 again.
        _outside = std::max(_outside, glm::smoothstep(kStandUpFrom, kStandUpTo, progress));
        body.SetPosition(
            glm::mix(sit->GetTransform().Position(), OnTheStreet(*sit, sit->GetExitPoint()), _outside));
        return;
    }
    // Cleared outside an exit, so the next one starts from the seat.
    _outside = 0.0f;
    if (seated && state == PassengerState::Entering) {
        const float inside = glm::smoothstep(kSitDownFrom, kSitDownTo, StateProgress(kEnterState));
        body.SetPosition(
            glm::mix(OnTheStreet(*sit, sit->GetEntryPoint()), sit->GetTransform().Position(), inside));
    } else {
        body.SetLocalPosition(glm::vec3(0.0f));
    }
}

}  // namespace game
