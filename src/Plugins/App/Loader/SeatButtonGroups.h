#pragma once

#include "Plugins/App/Controls/PlayerSeat.h"

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace engine {
class UiElement;
}

namespace game {

class HoldButton;

// A set of buttons shown together; its hold buttons let go of their fingers while hidden.
struct ButtonGroup {
    engine::UiElement* root = nullptr;
    std::vector<HoldButton*> holds;
};

// The on-foot buttons while the player walks, the car's while it sits in a car.
class SeatButtonGroups : public engine::Behaviour {
public:
    SeatButtonGroups(ButtonGroup onFoot, ButtonGroup inCar);

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(bool seated);
    static void SetShown(const ButtonGroup& group, bool shown);

    ButtonGroup _onFoot;
    ButtonGroup _inCar;
    PlayerSeat _seat;
    bool _seated = false;
};

}  // namespace game
