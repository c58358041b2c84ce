#pragma once

#include "Plugins/App/Controls/MouseSettings.h"

#include "Engine/Core/Behaviour.h"

#include <glm/vec2.hpp>

namespace game {

class InputHandler;

// The desktop's share of the orders the on-screen controls give: the left mouse button uses the
// equipped weapon, R reloads, Q and Tab switch weapons back and forth, and the mouse turns the
// camera: held in the window it turns it alone, free it turns it while the right button is held.
// Runs before the input handler.
class KeyboardMouseControls : public engine::Behaviour {
public:
    // Degrees per screen width (x) and height (y) of mouse travel, before the player's settings.
    explicit KeyboardMouseControls(MouseSettings mouse = {}, glm::vec2 sensitivity = {240.0f, 120.0f})
        : _mouse(mouse), _sensitivity(sensitivity) {}

    const MouseSettings& Mouse() const { return _mouse; }
    void SetMouse(const MouseSettings& mouse) { _mouse = mouse; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Pixels of mouse travel, y up.
    void Turn(glm::vec2 pixels);

    MouseSettings _mouse;
    glm::vec2 _sensitivity;
    InputHandler* _inputHandler = nullptr;
    glm::vec2 _lastMouse{0.0f};
};

// Keeps the player facing where the camera node looks, level with the ground.
class FaceCameraForward : public engine::Behaviour {
public:
    FaceCameraForward(engine::Transform* lookAt) : _lookAt(lookAt) {}

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Transform* _lookAt;
    InputHandler* _inputHandler = nullptr;
};

}  // namespace game
