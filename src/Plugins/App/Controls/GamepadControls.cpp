/*
 * Polls the gamepad each frame and passes the orders on to the scene's InputHandler, which Awake
 * has to find first. One-shot actions react to the press, while firing and braking repeat as long
 * as they are held. The stick comes last because a centred stick ends the step early.
 */
#include "Plugins/App/Controls/GamepadControls.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"

namespace game {

namespace {

// A trigger pulled past half way counts as pressed.
constexpr float kTriggerPressed = 0.5f;

}  // namespace

void GamepadControls::Awake() {
    ValidationExtensions::RequireAnywhere(this, _inputHandler);
}

void GamepadControls::Update() {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    const engine::Input& input = engine::InputSystem::Of(GetWorld())->GetInput();
    if (input.GetGamepadAxis(GamepadAxis::RightTrigger) > kTriggerPressed)
        _inputHandler->UseEquippedWeaponIfCan();
    if (input.GetGamepadButtonDown(GamepadButton::X)) _inputHandler->TryReload();
    if (input.GetGamepadButtonDown(GamepadButton::LeftShoulder)) _inputHandler->ShiftEquippedWeapon(-1);
    if (input.GetGamepadButtonDown(GamepadButton::RightShoulder)) _inputHandler->ShiftEquippedWeapon(1);
    // Needed on each held frame, since the handler's reverse timer grows only through these calls.
    if (input.GetGamepadButton(GamepadButton::B) ||
        input.GetGamepadAxis(GamepadAxis::LeftTrigger) > kTriggerPressed)
        _inputHandler->BrakeOrReverse();

    const glm::vec2 stick{input.GetGamepadAxisDeadZoned(GamepadAxis::RightX),
                          input.GetGamepadAxisDeadZoned(GamepadAxis::RightY)};
    if (stick.x == 0.0f && stick.y == 0.0f) return;
    // Scaled by frame time: 150 degrees per second over a 0.02 s frame turns 3 degrees.
    const glm::vec2 turn = stick * _turnSpeed * GetWorld().GetTime().DeltaTime();
    // The stick is up-positive; looking up is a smaller pitch.
    _inputHandler->RotateCameraViewport(-turn.y, turn.x);
}

}  // namespace game
