/*
 * Turns the camera from the stick's deflection late in each frame. Hold time and last input carry
 * over between frames and reset on release.
 */
#include "Plugins/App/Controls/ShootingJoystick.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"

namespace game {

ShootingJoystick::ShootingJoystick(engine::UiElement* rect, engine::UiElement* hinge,
                                   engine::UiElement* stick, const Settings& settings, glm::vec2 sizeScale)
    : JoystickBase(rect, hinge, stick, sizeScale), _settings(settings) {}

void ShootingJoystick::Awake() {
    ValidationExtensions::RequireAnywhere(this, _inputHandler);
    JoystickBase::Awake();
}

void ShootingJoystick::LateUpdate() {
    glm::vec2 input{0.0f};
    if (IsHeld()) {
        const engine::Time& time = GetWorld().GetTime();
        // Unscaled time keeps the wait the same when game time is slowed, while the turn itself
        // scales with game time.
        _heldTime += time.UnscaledDeltaTime();
        input = {_horizontal, _vertical};
        glm::vec2 gain = _settings.speed;
        const float threshold = _settings.ignoreLastThreshold;
        if (input.x * input.x + input.y * input.y >= threshold * threshold) {
            // With the last input zeroed, the whole deflection counts every frame: a knob resting
            // at 0.8 keeps turning, one resting at 0.5 gives no difference and no turn.
            _lastInput = glm::vec2(0.0f);
            gain = _settings.ignoreLastSpeed;
        }
        if (_heldTime >= _settings.minHeldTime) {
            const glm::vec2 turn = gain * (input - _lastInput) * time.DeltaTime();
            // The vertical stick pitches, the horizontal one turns.
            _inputHandler->RotateCameraViewport(turn.y, turn.x);
        }
    } else {
        _heldTime = 0.0f;
    }
    // Recorded during the initial wait too, so fine aim starts from the knob's present place
    // without a jump.
    _lastInput = input;
}

}  // namespace game
