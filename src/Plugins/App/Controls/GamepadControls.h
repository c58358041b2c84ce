#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec2.hpp>

namespace game {

class InputHandler;

// The game controller's share of the orders: the right trigger uses the equipped weapon, X
// reloads, the shoulder buttons switch weapons back (left) and forth (right), B or the left
// trigger brakes and reverses, and the right stick turns the camera. The left stick (walking and
// driving), A (jump), Y (car door) and pressing the left stick (sprint) arrive through the
// engine's named axes and keys. Runs before the input handler.
class GamepadControls : public engine::Behaviour {
public:
    // Degrees per second at full deflection: turning (x) and looking up and down (y).
    explicit GamepadControls(glm::vec2 turnSpeed = {150.0f, 90.0f}) : _turnSpeed(turnSpeed) {}

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec2 _turnSpeed;
    InputHandler* _inputHandler = nullptr;
};

}  // namespace game
