#pragma once

#include "Plugins/App/Controls/JoystickBase.h"

namespace game {

class InputHandler;

// The fixed aiming joystick. After a short hold it turns the camera: small deflections follow
// the change of the knob (fine aim), deflections at or past the threshold act as a turning rate.
class ShootingJoystick : public JoystickBase {
public:
    struct Settings {
        float minHeldTime = 0.1f;  // unscaled seconds before aiming starts
        glm::vec2 speed{1.0f, 1.0f};
        float ignoreLastThreshold = 0.75f;
        glm::vec2 ignoreLastSpeed{1.0f, 1.0f};
    };

    ShootingJoystick(engine::UiElement* rect, engine::UiElement* hinge, engine::UiElement* stick,
                     const Settings& settings, glm::vec2 sizeScale = {1.0f, 1.0f});

    float Horizontal() const override { return _horizontal; }
    float Vertical() const override { return _vertical; }

protected:
    void SetHorizontal(float value) override { _horizontal = value; }
    void SetVertical(float value) override { _vertical = value; }
    bool FixHinge() const override { return true; }
    void Awake() override;
    void LateUpdate() override;

private:
    Settings _settings;
    float _horizontal = 0.0f;
    float _vertical = 0.0f;
    glm::vec2 _lastInput{0.0f};
    InputHandler* _inputHandler = nullptr;
    float _heldTime = 0.0f;
};

}  // namespace game
