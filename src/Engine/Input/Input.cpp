/*
 * Collects raw input events and turns them into state that stays constant for a frame. Push queues
 * events; BeginFrame clears the previous frame's presses, releases and deltas and then applies the
 * queue in order, so it has to run once per frame before anything is read. Held keys, buttons and
 * stick positions carry over between frames. Mouse and touches share one pointer list, and named
 * axes and buttons combine keyboard and gamepad through the bindings set in the constructor.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}
constexpr std::size_t Index(GamepadButton button) {
    return static_cast<std::size_t>(button);
}
constexpr std::size_t Index(MouseButton button) {
    return static_cast<std::size_t>(button);
}

struct GamepadKeyAlias {
    GamepadButton button;
    KeyCode key;
};
// Pressing one of these pad buttons also presses the key, so code that asks only for the key
// reacts to the gamepad as well.
constexpr std::array<GamepadKeyAlias, 2> kGamepadKeyAliases = {{
    {GamepadButton::Y, KeyCode::E},
    {GamepadButton::LeftStick, KeyCode::LeftShift},
}};

constexpr std::size_t kReservedEvents = 256;
constexpr std::size_t kReservedPointers = 16;

// Rescales what lies beyond the dead zone so that the output starts at 0 instead of jumping. With
// a dead zone of 0.2, for example, 0.6 would become (0.6 - 0.2) / 0.8 = 0.5, and -0.6 would become
// -0.5.
float ApplyDeadZone(float value) {
    const float magnitude = std::abs(value);
    if (magnitude <= Input::kStickDeadZone) return 0.0f;
    const float scaled = std::min(1.0f, (magnitude - Input::kStickDeadZone) / (1.0f - Input::kStickDeadZone));
    return std::copysign(scaled, value);
}

}  // namespace

Input::Input()
    : _axes{{{"Horizontal",
              {KeyCode::A, KeyCode::LeftArrow},
              {KeyCode::D, KeyCode::RightArrow},
              GamepadAxis::LeftX,
              GamepadButton::DpadLeft,
              GamepadButton::DpadRight},
             {"Vertical",
              {KeyCode::S, KeyCode::DownArrow},
              {KeyCode::W, KeyCode::UpArrow},
              GamepadAxis::LeftY,
              GamepadButton::DpadDown,
              GamepadButton::DpadUp}}},
      _buttons{{{"Jump", KeyCode::Space, GamepadButton::A}}} {
    // Reserved up front so that ordinary frames need no allocation; the lists still grow past this
    // if they must.
    _queue.reserve(kReservedEvents);
    _pointerEvents.reserve(kReservedEvents);
    _typed.reserve(kReservedEvents);
    _pointers.reserve(kReservedPointers);
}

// Has no visible effect until the next BeginFrame.
void Input::Push(const InputEvent& event) {
    // A NaN or infinite position would poison the camera and every pointer for good.
    if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y) || !std::isfinite(event.value))
        return;
    _queue.push_back(event);
}

void Input::BeginFrame() {
    ++_frame;
    _keysDown.reset();
    _keysUp.reset();
    _mouseDown.reset();
    _mouseUp.reset();
    _padDown.reset();
    _padUp.reset();
    _scrollDelta = glm::vec2(0.0f);
    _mouseDelta = glm::vec2(0.0f);
    _pointerEvents.clear();
    _typed.clear();
    // A finished pointer is kept for the frame in which it ended, so readers can see that phase,
    // and is dropped here at the start of the next.
    std::erase_if(_pointers, [](const Pointer& p) {
        return p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled;
    });
    for (Pointer& pointer : _pointers) {
        pointer.phase = PointerPhase::Stationary;
        pointer.delta = glm::vec2(0.0f);
    }
    // The observer is called after the event took effect, and also for events that Apply ignored.
    // It must not call Push, since growing the queue would invalidate this loop.
    for (const InputEvent& event : _queue) {
        Apply(event);
        if (_observer) _observer(_frame, event);
    }
    _queue.clear();
}

void Input::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::KeyDown:
            PressKey(static_cast<KeyCode>(event.code));
            break;
        case InputEventType::KeyUp:
            ReleaseKey(static_cast<KeyCode>(event.code));
            break;
        case InputEventType::MouseDown: {
            // A negative code becomes a huge unsigned number, so the one upper bound check rejects
            // it as well.
            const auto button = static_cast<std::size_t>(event.code);
            if (button >= kMouseButtonCount || _mouseHeld[button]) break;
            _mouseHeld[button] = true;
            _mouseDown[button] = true;
            // The move comes first, so listeners get the new position before the press. Only the
            // left button presses the pointer; the others just move it.
            PointerMoved(kMousePointerId, event.position);
            if (button == Index(MouseButton::Left)) PointerPressed(kMousePointerId, event.position);
            break;
        }
        case InputEventType::MouseUp: {
            const auto button = static_cast<std::size_t>(event.code);
            if (button >= kMouseButtonCount || !_mouseHeld[button]) break;
            _mouseHeld[button] = false;
            _mouseUp[button] = true;
            PointerMoved(kMousePointerId, event.position);
            if (button == Index(MouseButton::Left)) PointerReleased(kMousePointerId, event.position, false);
            break;
        }
        case InputEventType::MouseMove:
            PointerMoved(kMousePointerId, event.position);
            break;
        case InputEventType::MouseWheel:
            _scrollDelta += event.position;
            break;
        case InputEventType::MouseDelta:
            _mouseDelta += event.position;
            break;
        case InputEventType::TouchDown:
            PointerPressed(event.pointerId, event.position);
            break;
        case InputEventType::TouchMove:
            PointerMoved(event.pointerId, event.position);
            break;
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel:
            PointerReleased(event.pointerId, event.position, event.type == InputEventType::TouchCancel);
            break;
        case InputEventType::GamepadDown:
        case InputEventType::GamepadUp: {
            const auto button = static_cast<std::size_t>(event.code);
            if (button >= kPadButtonCount) break;
            const bool down = event.type == InputEventType::GamepadDown;
            // Repeated events must stop here: a second press would add another holder to the
            // aliased key, and the single release would leave it held.
            if (_padHeld[button] == down) break;
            _padHeld[button] = down;
            (down ? _padDown : _padUp)[button] = true;
            for (const GamepadKeyAlias& alias : kGamepadKeyAliases) {
                if (Index(alias.button) != button) continue;
                down ? PressKey(alias.key) : ReleaseKey(alias.key);
            }
            break;
        }
        case InputEventType::TextInput:
            if (event.code > 0) _typed.push_back(static_cast<char32_t>(event.code));
            break;
        case InputEventType::GamepadAxisMotion: {
            const auto axis = static_cast<std::size_t>(event.code);
            if (axis < _padAxes.size()) _padAxes[axis] = std::clamp(event.value, -1.0f, 1.0f);
            break;
        }
    }
}

// Counts holders because a key can be pressed from the keyboard and through a gamepad alias. With
// E and pad Y both down the count goes 0, 1, 2, and only the first step reports a press; letting
// go of one leaves 1, still held, and the last release reports the key up. Index 0 is never a
// pressable key.
void Input::PressKey(KeyCode key) {
    const std::size_t i = Index(key);
    if (i == 0 || i >= kKeyCount) return;
    if (_keyHolders[i]++ == 0) _keysDown[i] = true;
}

// A release without a matching press is ignored, which keeps the count from going below zero. A
// key pressed and released within one frame reports both edges although GetKey is already false.
void Input::ReleaseKey(KeyCode key) {
    const std::size_t i = Index(key);
    if (i == 0 || i >= kKeyCount || _keyHolders[i] == 0) return;
    if (--_keyHolders[i] == 0) _keysUp[i] = true;
}

// Finished pointers are passed over, so an id reused in the same frame gets a new entry. The
// result points into the vector and is valid only until a pointer is added or removed.
Pointer* Input::FindPointer(std::int32_t id) {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [id](const Pointer& p) {
        return p.id == id && p.phase != PointerPhase::Ended && p.phase != PointerPhase::Canceled;
    });
    return it == _pointers.end() ? nullptr : &*it;
}

void Input::PointerPressed(std::int32_t id, glm::vec2 position) {
    if (FindPointer(id) != nullptr) return;  // a finger cannot touch twice
    _pointers.push_back({id, position, glm::vec2(0.0f), PointerPhase::Began});
    _pointerEvents.push_back({PointerEventType::Down, id, position});
}

// The mouse moves even when no button is down, so its position is stored and reported without a
// pointer entry. A touch that never went down is ignored.
void Input::PointerMoved(std::int32_t id, glm::vec2 position) {
    Pointer* pointer = FindPointer(id);
    if (id == kMousePointerId) {
        if (position == _mousePosition && pointer == nullptr) return;
        _mousePosition = position;
    } else if (pointer == nullptr) {
        return;
    }
    if (pointer != nullptr) {
        if (pointer->position == position) return;
        // Several moves in a frame add up: from 10 to 12 to 15 gives a delta of 5.
        pointer->delta += position - pointer->position;
        pointer->position = position;
        // A pointer that began in this frame keeps that phase, or the press would be missed by
        // code that reads phases.
        if (pointer->phase == PointerPhase::Stationary) pointer->phase = PointerPhase::Moved;
    }
    _pointerEvents.push_back({PointerEventType::Move, id, position});
}

void Input::PointerReleased(std::int32_t id, glm::vec2 position, bool canceled) {
    Pointer* pointer = FindPointer(id);
    if (pointer == nullptr) return;
    // The final position is applied first, so the last stretch counts in the delta and its move
    // event precedes the release.
    PointerMoved(id, position);
    pointer = FindPointer(id);
    pointer->phase = canceled ? PointerPhase::Canceled : PointerPhase::Ended;
    _pointerEvents.push_back({canceled ? PointerEventType::Cancel : PointerEventType::Up, id, position});
}

bool Input::GetKey(KeyCode key) const {
    const std::size_t i = Index(key);
    return i < kKeyCount && _keyHolders[i] > 0;
}
bool Input::GetKeyDown(KeyCode key) const {
    return Index(key) < kKeyCount && _keysDown[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) const {
    return Index(key) < kKeyCount && _keysUp[Index(key)];
}

// An unknown name throws rather than reading as zero, so a misspelt axis is noticed.
const Input::AxisBinding& Input::Axis(std::string_view name) const {
    for (const AxisBinding& axis : _axes) {
        if (axis.name == name) return axis;
    }
    throw ArgumentException("Input axis " + std::string(name) + " is not set up.", "axisName");
}

const Input::ButtonBinding& Input::Button(std::string_view name) const {
    for (const ButtonBinding& button : _buttons) {
        if (button.name == name) return button;
    }
    throw ArgumentException("Input button " + std::string(name) + " is not set up.", "buttonName");
}

// Opposite directions cancel: left and right held together give 1 - 1 = 0.
float Input::KeyAxis(const AxisBinding& axis) const {
    const auto held = [this](const std::array<KeyCode, 2>& keys) {
        return GetKey(keys[0]) || GetKey(keys[1]);
    };
    float value = 0.0f;
    if (held(axis.positiveKeys) || _padHeld[Index(axis.positivePad)]) value += 1.0f;
    if (held(axis.negativeKeys) || _padHeld[Index(axis.negativePad)]) value -= 1.0f;
    return value;
}

// Keys and the directional pad take precedence over the stick. The stick is read when they give 0,
// which includes opposite directions held together.
float Input::GetAxis(std::string_view axisName) const {
    const AxisBinding& axis = Axis(axisName);
    const float keys = KeyAxis(axis);
    if (keys != 0.0f) return keys;
    return ApplyDeadZone(_padAxes[static_cast<std::size_t>(axis.stick)]);
}

// Takes the sign after the dead zone, so a slight stick drift stays 0 and any larger tilt becomes
// a full 1 or -1.
float Input::GetAxisRaw(std::string_view axisName) const {
    const float value = GetAxis(axisName);
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

bool Input::GetButton(std::string_view buttonName) const {
    const ButtonBinding& button = Button(buttonName);
    return GetKey(button.key) || _padHeld[Index(button.pad)];
}
// Key and pad are checked separately: pressing the pad button while the key is already held
// reports a new press.
bool Input::GetButtonDown(std::string_view buttonName) const {
    const ButtonBinding& button = Button(buttonName);
    return GetKeyDown(button.key) || _padDown[Index(button.pad)];
}
bool Input::GetButtonUp(std::string_view buttonName) const {
    const ButtonBinding& button = Button(buttonName);
    return GetKeyUp(button.key) || _padUp[Index(button.pad)];
}

// For this and the getters below, a value outside the known range reads as not pressed, or 0 for
// an axis, instead of throwing.
bool Input::GetMouseButton(MouseButton button) const {
    return Index(button) < kMouseButtonCount && _mouseHeld[Index(button)];
}
bool Input::GetMouseButtonDown(MouseButton button) const {
    return Index(button) < kMouseButtonCount && _mouseDown[Index(button)];
}
bool Input::GetMouseButtonUp(MouseButton button) const {
    return Index(button) < kMouseButtonCount && _mouseUp[Index(button)];
}

bool Input::GetGamepadButton(GamepadButton button) const {
    return Index(button) < kPadButtonCount && _padHeld[Index(button)];
}
bool Input::GetGamepadButtonDown(GamepadButton button) const {
    return Index(button) < kPadButtonCount && _padDown[Index(button)];
}
float Input::GetGamepadAxis(GamepadAxis axis) const {
    const auto i = static_cast<std::size_t>(axis);
    return i < _padAxes.size() ? _padAxes[i] : 0.0f;
}
float Input::GetGamepadAxisDeadZoned(GamepadAxis axis) const {
    return ApplyDeadZone(GetGamepadAxis(axis));
}

}  // namespace engine
