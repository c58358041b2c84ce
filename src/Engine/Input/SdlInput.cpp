/*
 * Translates SDL events into the engine's InputEvent and pushes them into the Input given at
 * construction. Handle is the single entry: it fills one event per SDL event and pushes it at the
 * end, while events without an engine counterpart return early. Text is the exception, as one SDL
 * event can yield several code points, each pushed on its own. Between calls the object keeps the
 * window size used to flip positions, the table of finger slots and the one open controller.
 * Events must arrive in order, since finger releases and controller removals depend on what was
 * seen before.
 */
#include "Engine/Input/SdlInput.h"

#include "Engine/Input/Utf8.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Stick values run from -32768 to 32767 and triggers from 0 to 32767, so this maps full deflection
// to 1.
constexpr float kAxisScale = 1.0f / 32767.0f;

// Maps the three contiguous ranges by offset and the rest one by one. The offsets only work while
// A to Z, Alpha1 to Alpha9 and F1 to F12 stay consecutive in KeyCode. Keys without a counterpart
// give None, which Handle drops.
KeyCode FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    }
    // SDL puts 0 after 9, while KeyCode puts Alpha0 before Alpha1, so 0 has its own case below.
    // SDL_SCANCODE_3 is 2 past SDL_SCANCODE_1 and becomes Alpha1 + 2, which is Alpha3.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        default:
            return KeyCode::None;
    }
}

// Returns -1 for further buttons, such as the side buttons, and Handle then ignores the event.
std::int32_t FromSdlMouseButton(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return static_cast<std::int32_t>(MouseButton::Left);
        case SDL_BUTTON_RIGHT:
            return static_cast<std::int32_t>(MouseButton::Right);
        case SDL_BUTTON_MIDDLE:
            return static_cast<std::int32_t>(MouseButton::Middle);
        default:
            return -1;
    }
}

// The values cannot simply be cast: SDL has a guide button between Back and Start, so its numbers
// differ from GamepadButton's from there on. Unmapped buttons give -1.
std::int32_t FromSdlPadButton(std::uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return static_cast<std::int32_t>(GamepadButton::A);
        case SDL_CONTROLLER_BUTTON_B:
            return static_cast<std::int32_t>(GamepadButton::B);
        case SDL_CONTROLLER_BUTTON_X:
            return static_cast<std::int32_t>(GamepadButton::X);
        case SDL_CONTROLLER_BUTTON_Y:
            return static_cast<std::int32_t>(GamepadButton::Y);
        case SDL_CONTROLLER_BUTTON_BACK:
            return static_cast<std::int32_t>(GamepadButton::Back);
        case SDL_CONTROLLER_BUTTON_START:
            return static_cast<std::int32_t>(GamepadButton::Start);
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return static_cast<std::int32_t>(GamepadButton::LeftStick);
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return static_cast<std::int32_t>(GamepadButton::RightStick);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return static_cast<std::int32_t>(GamepadButton::LeftShoulder);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return static_cast<std::int32_t>(GamepadButton::RightShoulder);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return static_cast<std::int32_t>(GamepadButton::DpadUp);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return static_cast<std::int32_t>(GamepadButton::DpadDown);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return static_cast<std::int32_t>(GamepadButton::DpadLeft);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return static_cast<std::int32_t>(GamepadButton::DpadRight);
        default:
            return -1;
    }
}

}  // namespace

// The Input is held by reference and must outlive this object. The finger ids start as 0 only to
// be initialised; _fingerUsed decides whether a slot counts, so a real finger id of 0 is no
// problem.
SdlInput::SdlInput(Input& input) : _input(input) {
    _fingers.fill(0);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
    // The controller has to be closed while its subsystem is still running, hence before the quit
    // below.
    if (_controller != nullptr) SDL_GameControllerClose(_controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The height is the base for flipping window positions, so it should be set before the first mouse
// or touch event; until then it is 1. Sizes of zero or less are raised to 1.
void SdlInput::SetScreenSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
}

// Window rows count down from the top, engine positions count up from the bottom. With a height of
// 600, y = 0 becomes 600 and y = 450 becomes 150.
glm::vec2 SdlInput::FromWindow(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(_height - y)};
}

// SDL gives touch positions as fractions of the window, measured from the top left. In an 800 x
// 600 window (0.25, 0.25) becomes (200, 450).
glm::vec2 SdlInput::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(_width), (1.0f - y) * static_cast<float>(_height)};
}

// Finds the slot of a finger that is already down, or claims the lowest free one if asked to. With
// slots 0 and 1 taken and 0 released, the next new finger gets 0 while the other keeps 1. The
// search for a known finger comes first, so a repeated down event does not claim a second slot.
std::int32_t SdlInput::FingerSlot(std::int64_t fingerId, bool claim) {
    for (std::size_t i = 0; i < kMaxFingers; ++i) {
        if (_fingerUsed[i] && _fingers[i] == fingerId) return static_cast<std::int32_t>(i);
    }
    if (!claim) return -1;
    for (std::size_t i = 0; i < kMaxFingers; ++i) {
        if (!_fingerUsed[i]) {
            _fingerUsed[i] = true;
            _fingers[i] = fingerId;
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;  // more fingers than anyone needs: ignore the extra ones
}

void SdlInput::Handle(const SDL_Event& event) {
    InputEvent out;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetScreenSize(event.window.data1, event.window.data2);
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeated down events; only the real press and release go on.
            if (event.key.repeat != 0) return;
            const KeyCode key = FromScancode(event.key.keysym.scancode);
            if (key == KeyCode::None) return;
            out.type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            out.code = static_cast<std::int32_t>(key);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as fingers too; the synthesised mouse would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            out.code = FromSdlMouseButton(event.button.button);
            if (out.code < 0) return;
            out.type =
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown : InputEventType::MouseUp;
            out.position = FromWindow(event.button.x, event.button.y);
            break;
        }
        case SDL_MOUSEMOTION:
            // Skipped for the same reason as the buttons above: the finger event already reports
            // this movement.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // Captured, the pointer stays put and only the motion counts (rows grow downwards).
            if (SDL_GetRelativeMouseMode() == SDL_TRUE) {
                out.type = InputEventType::MouseDelta;
                // A delta is a direction and not a place, so its y is only negated, not subtracted
                // from the height.
                out.position = {static_cast<float>(event.motion.xrel),
                                -static_cast<float>(event.motion.yrel)};
                break;
            }
            out.type = InputEventType::MouseMove;
            out.position = FromWindow(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            out.type = InputEventType::MouseWheel;
            // The precise fields keep the fractions of a step that smooth wheels and touchpads
            // report.
            out.position = {event.wheel.preciseX, event.wheel.preciseY};
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a touch going down may claim a slot. A finger that was ignored because all
            // slots were full therefore stays ignored for its later motion and release.
            out.pointerId = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (out.pointerId < 0) return;
            out.position = FromNormalised(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                out.type = InputEventType::TouchDown;
            } else if (event.type == SDL_FINGERMOTION) {
                out.type = InputEventType::TouchMove;
            } else {
                out.type = InputEventType::TouchUp;
                // The slot is freed only after its number is in the event, so the release still
                // carries the id of the press.
                _fingerUsed[static_cast<std::size_t>(out.pointerId)] = false;
            }
            break;
        }
        case SDL_TEXTINPUT: {
            const std::string_view text(event.text.text);
            // DecodeUtf8 moves i past each sequence, which is why the loop has no step of its own.
            for (std::size_t i = 0; i < text.size();) {
                _input.Push(
                    {InputEventType::TextInput, static_cast<std::int32_t>(DecodeUtf8(text, i)), 0, {}, 0.0f});
            }
            return;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // One controller is used at a time; others that connect while it is open are not
            // opened.
            if (_controller == nullptr) {
                _controller = SDL_GameControllerOpen(event.cdevice.which);
                if (_controller != nullptr) {
                    // The added event carries a device index, but the removed event carries an
                    // instance id. The id is kept here so that the removal can be matched to this
                    // controller.
                    _controllerInstance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_controller));
                }
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Removing some other device must not close the controller in use.
            if (_controller != nullptr && event.cdevice.which == _controllerInstance) {
                SDL_GameControllerClose(_controller);
                _controller = nullptr;
                _controllerInstance = -1;
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            out.code = FromSdlPadButton(event.cbutton.button);
            if (out.code < 0) return;
            out.type = event.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::GamepadDown
                                                              : InputEventType::GamepadUp;
            break;
        case SDL_CONTROLLERAXISMOTION: {
            out.type = InputEventType::GamepadAxisMotion;
            // The lowest value, -32768, scales to slightly below -1, so the clamp is needed to
            // keep the range.
            const float value = std::clamp(static_cast<float>(event.caxis.value) * kAxisScale, -1.0f, 1.0f);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    out.code = static_cast<std::int32_t>(GamepadAxis::LeftX);
                    out.value = value;
                    break;
                // SDL's stick y grows downwards; ours grows upwards.
                case SDL_CONTROLLER_AXIS_LEFTY:
                    out.code = static_cast<std::int32_t>(GamepadAxis::LeftY);
                    out.value = -value;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    out.code = static_cast<std::int32_t>(GamepadAxis::RightX);
                    out.value = value;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    out.code = static_cast<std::int32_t>(GamepadAxis::RightY);
                    out.value = -value;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    out.code = static_cast<std::int32_t>(GamepadAxis::LeftTrigger);
                    out.value = value;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    out.code = static_cast<std::int32_t>(GamepadAxis::RightTrigger);
                    out.value = value;
                    break;
                default:
                    return;
            }
            break;
        }
        default:
            return;
    }
    // Reached only by cases that filled in the type and its fields; the others have returned.
    _input.Push(out);
}

}  // namespace engine
