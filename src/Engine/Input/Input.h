#pragma once

#include "Engine/Input/InputEvent.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Pointer.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The input state the game reads, one snapshot per frame. Every source (SDL,
// a replayed script, a test) pushes raw events; BeginFrame applies the events
// pushed since the previous frame, so "down this frame" means the same thing
// for a player, a replay and a test.
//
// Named axes: "Horizontal" (A/D, left/right arrows, left stick x, d-pad) and
// "Vertical" (S/W, down/up arrows, left stick y, d-pad). Named button: "Jump"
// (space, gamepad A). The gamepad also acts as keys: Y is E (enter or leave a
// car) and pressing the left stick is left shift (sprint).
class Input {
public:
    using Observer = std::function<void(std::int64_t frame, const InputEvent& event)>;

    Input();

    // Queued until the next BeginFrame; an event with a NaN or infinite position or value is
    // dropped.
    void Push(const InputEvent& event);
    // Starts frame FrameIndex() + 1 with the queued events.
    void BeginFrame();
    // -1 before the first frame.
    std::int64_t FrameIndex() const { return _frame; }

    // Sees every event as it is applied, stamped with its frame (recording).
    void SetObserver(Observer observer) { _observer = std::move(observer); }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;

    // Keyboard gives -1, 0 or 1 (both directions held cancel out); when no key
    // of the axis is held the left stick's value is used, past a dead zone.
    float GetAxis(std::string_view axisName) const;
    // The same, as -1, 0 or 1.
    float GetAxisRaw(std::string_view axisName) const;
    bool GetButton(std::string_view buttonName) const;
    bool GetButtonDown(std::string_view buttonName) const;
    bool GetButtonUp(std::string_view buttonName) const;

    bool GetMouseButton(MouseButton button) const;
    bool GetMouseButtonDown(MouseButton button) const;
    bool GetMouseButtonUp(MouseButton button) const;
    glm::vec2 MousePosition() const { return _mousePosition; }
    glm::vec2 MouseScrollDelta() const { return _scrollDelta; }
    // Pixels (y up) a captured mouse moved this frame; a captured mouse moves no pointer.
    glm::vec2 MouseDelta() const { return _mouseDelta; }

    bool GetGamepadButton(GamepadButton button) const;
    bool GetGamepadButtonDown(GamepadButton button) const;
    float GetGamepadAxis(GamepadAxis axis) const;
    // The same past the dead zone, rescaled to reach 1 at full travel.
    float GetGamepadAxisDeadZoned(GamepadAxis axis) const;

    // Pressed pointers (mouse left button and fingers), plus those released
    // this frame with phase Ended or Canceled.
    std::span<const Pointer> Pointers() const { return _pointers; }
    std::span<const PointerEvent> PointerEvents() const { return _pointerEvents; }
    // Characters typed this frame, in order (text fields).
    std::u32string_view TypedText() const { return _typed; }

    static constexpr float kStickDeadZone = 0.2f;

private:
    struct AxisBinding {
        std::string_view name;
        std::array<KeyCode, 2> negativeKeys;
        std::array<KeyCode, 2> positiveKeys;
        GamepadAxis stick;
        GamepadButton negativePad;
        GamepadButton positivePad;
    };
    struct ButtonBinding {
        std::string_view name;
        KeyCode key;
        GamepadButton pad;
    };

    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
    static constexpr std::size_t kPadButtonCount = static_cast<std::size_t>(GamepadButton::Count);
    static constexpr std::size_t kMouseButtonCount = static_cast<std::size_t>(MouseButton::Count);

    void Apply(const InputEvent& event);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PointerPressed(std::int32_t id, glm::vec2 position);
    void PointerMoved(std::int32_t id, glm::vec2 position);
    void PointerReleased(std::int32_t id, glm::vec2 position, bool canceled);
    Pointer* FindPointer(std::int32_t id);
    const AxisBinding& Axis(std::string_view name) const;
    const ButtonBinding& Button(std::string_view name) const;
    float KeyAxis(const AxisBinding& axis) const;

    std::int64_t _frame = -1;
    std::vector<InputEvent> _queue;
    Observer _observer;

    // Keyboard and gamepad aliases can hold a key at once: count the holders.
    std::array<std::uint8_t, kKeyCount> _keyHolders{};
    std::bitset<kKeyCount> _keysDown;
    std::bitset<kKeyCount> _keysUp;
    std::bitset<kMouseButtonCount> _mouseHeld;
    std::bitset<kMouseButtonCount> _mouseDown;
    std::bitset<kMouseButtonCount> _mouseUp;
    std::bitset<kPadButtonCount> _padHeld;
    std::bitset<kPadButtonCount> _padDown;
    std::bitset<kPadButtonCount> _padUp;
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> _padAxes{};
    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _scrollDelta{0.0f};
    glm::vec2 _mouseDelta{0.0f};

    std::vector<Pointer> _pointers;
    std::vector<PointerEvent> _pointerEvents;
    std::u32string _typed;

    std::array<AxisBinding, 2> _axes;
    std::array<ButtonBinding, 1> _buttons;
};

}  // namespace engine
