/*
 * Swaps two button groups by whether the player's seat reports an occupied car, asking each frame
 * but touching the buttons only when the answer changes.
 */
#include "Plugins/App/Loader/SeatButtonGroups.h"

#include "Plugins/App/Controls/HoldButton.h"

#include "Engine/UI/UiElement.h"

#include <utility>

namespace game {

SeatButtonGroups::SeatButtonGroups(ButtonGroup onFoot, ButtonGroup inCar)
    : _onFoot(std::move(onFoot)), _inCar(std::move(inCar)) {}

void SeatButtonGroups::Awake() {
    _seat = PlayerSeat::Find(*this);
    // Sets both groups outright, because Update acts only on a change and _seated already starts
    // false.
    Show(false);
}

void SeatButtonGroups::Update() {
    const bool seated = _seat.OccupiedCar() != nullptr;
    if (seated != _seated) Show(seated);
}

void SeatButtonGroups::Show(bool seated) {
    _seated = seated;
    SetShown(_onFoot, !seated);
    SetShown(_inCar, seated);
}

void SeatButtonGroups::SetShown(const ButtonGroup& group, bool shown) {
    group.root->SetActive(shown);
    for (HoldButton* hold : group.holds) hold->SetEnabled(shown);
}

}  // namespace game
