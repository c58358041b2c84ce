/*
 * Turns keyboard and mouse state into calls on the scene's InputHandler, with mouse movement
 * scaled by sensitivity before it becomes a camera turn. A second component keeps a look-at target
 * ahead of its object in the camera's horizontal direction.
 */
#include "Plugins/App/Controls/KeyboardMouseControls.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"

#include <glm/geometric.hpp>

namespace game {

void KeyboardMouseControls::Awake() {
    ValidationExtensions::RequireAnywhere(this, _inputHandler);
}

void KeyboardMouseControls::Update() {
    const engine::Input& input = engine::InputSystem::Of(GetWorld())->GetInput();
    if (input.GetMouseButton(engine::MouseButton::Left)) _inputHandler->UseEquippedWeaponIfCan();
    if (input.GetKeyDown(engine::KeyCode::R)) _inputHandler->TryReload();
    if (input.GetKeyDown(engine::KeyCode::Q)) _inputHandler->ShiftEquippedWeapon(-1);
    if (input.GetKeyDown(engine::KeyCode::Tab)) _inputHandler->ShiftEquippedWeapon(1);

    const glm::vec2 mouse = input.MousePosition();
    // The press frame is left out because its difference covers movement made before the button
    // went down.
    if (input.GetMouseButton(engine::MouseButton::Right) &&
        !input.GetMouseButtonDown(engine::MouseButton::Right))
        Turn(mouse - _lastMouse);
    // Stored on every frame, held or not, so a drag's difference spans just one frame.
    _lastMouse = mouse;
    Turn(input.MouseDelta());
}

void KeyboardMouseControls::Turn(glm::vec2 pixels) {
    const glm::vec2 delta = pixels * _sensitivity * _mouse.sensitivity;
    // A zero turn would still raise the handler's camera event and keep resetting the blend behind
    // the car.
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    // Positions are y up: moving the mouse up looks up, which is a smaller pitch.
    const float up = _mouse.invertY ? -delta.y : delta.y;
    _inputHandler->RotateCamera(-up, delta.x);
}

void FaceCameraForward::Awake() {
    if (!_lookAt) throw engine::ArgumentNullException("lookAt");
    ValidationExtensions::RequireAnywhere(this, _inputHandler);
}

void FaceCameraForward::Update() {
    glm::vec3 forward = _inputHandler->CameraNode().Forward();
    forward.y = 0.0f;
    // Looking straight up or down leaves no horizontal direction to normalize, so the target stays
    // put.
    if (glm::dot(forward, forward) < 1e-8f) return;
    forward = glm::normalize(forward);
    const glm::vec3 eye = _lookAt->Position();
    const glm::vec3 from = GetTransform().Position();
    // Ten units ahead of this object, with the target's own height kept.
    _lookAt->SetPosition({from.x + forward.x * 10.0f, eye.y, from.z + forward.z * 10.0f});
}

}  // namespace game
