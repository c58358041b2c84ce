#pragma once

#include "Plugins/App/Controls/JoystickBase.h"

namespace game {

class InputHandler;

// The floating movement joystick: its deflection is the input handler's movement axes.
class Joystick : public JoystickBase {
public:
    using JoystickBase::JoystickBase;

    float Horizontal() const override;
    float Vertical() const override;

protected:
    void SetHorizontal(float value) override;
    void SetVertical(float value) override;
    void Awake() override;

private:
    InputHandler* _inputHandler = nullptr;
};

}  // namespace game
