#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class HoldButton;
class InputHandler;

// Full steering one way while its button is held, none once let go.
class SteerButtons : public engine::Behaviour {
public:
    SteerButtons(HoldButton& left, HoldButton& right) : _left(left), _right(right) {}

protected:
    void Awake() override;
    void Update() override;

private:
    HoldButton& _left;
    HoldButton& _right;
    InputHandler* _inputHandler = nullptr;
};

}  // namespace game
