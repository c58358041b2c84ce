#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace engine {

// One raw input happening, from SDL, a script or a test. Positions are screen
// pixels with the origin at the lower-left corner, y up.
enum class InputEventType : std::int32_t {
    KeyDown = 0,
    KeyUp,
    MouseDown,  // code = MouseButton
    MouseUp,
    MouseMove,
    MouseWheel,  // position = scroll delta (x right, y away from the user)
    TouchDown,   // pointerId = finger, small and reused after release
    TouchMove,
    TouchUp,
    TouchCancel,
    GamepadDown,  // code = GamepadButton
    GamepadUp,
    GamepadAxisMotion,  // code = GamepadAxis, value in -1 … 1 (triggers 0 … 1)
    TextInput,          // code = one typed Unicode character
    MouseDelta,         // position = motion in pixels (y up) of a captured mouse, which has no position
};

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    std::int32_t code = 0;
    std::int32_t pointerId = 0;
    glm::vec2 position{0.0f};
    float value = 0.0f;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
