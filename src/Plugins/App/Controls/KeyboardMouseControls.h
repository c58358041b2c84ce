#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec2.hpp>

namespace game {

class InputHandler;

// The desktop's share of the orders the on-screen controls give: the left mouse button uses the
// equipped weapon, R reloads, Q and Tab switch weapons back and forth, and moving the mouse with
// the right button held turns the camera. Runs before the input handler.
class KeyboardMouseControls : public engine::Behaviour {
public:
    // Degrees per screen width (x) and height (y) of mouse travel.
    explicit KeyboardMouseControls(glm::vec2 sensitivity = {240.0f, 120.0f}) : _sensitivity(sensitivity) {}

protected:
    void Awake() override;
    void Update() override;

private:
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
