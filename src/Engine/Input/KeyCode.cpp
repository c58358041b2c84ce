/*
 * Converts input enumerators to their names and back, with one name table per enum. The position
 * in a table is the enumerator's value, so NameOf can index it and FromName can turn a found
 * position back into an enumerator. Neither throws: an unknown value gives an empty name and an
 * unknown name gives nullopt.
 */
#include "Engine/Input/KeyCode.h"

#include <array>

namespace engine {
namespace {

// The order must match KeyCode exactly: KeyCode::A is 1 and finds its name at index 1. A name too
// many fails to compile, but one too few only leaves an empty string at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kKeyNames = {
    "None",       "A",           "B",
    "C",          "D",           "E",
    "F",          "G",           "H",
    "I",          "J",           "K",
    "L",          "M",           "N",
    "O",          "P",           "Q",
    "R",          "S",           "T",
    "U",          "V",           "W",
    "X",          "Y",           "Z",
    "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",      "Alpha5",
    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "Space",       "Return",
    "Escape",     "Tab",         "Backspace",
    "Delete",     "LeftArrow",   "RightArrow",
    "UpArrow",    "DownArrow",   "LeftShift",
    "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",    "F1",
    "F2",         "F3",          "F4",
    "F5",         "F6",          "F7",
    "F8",         "F9",          "F10",
    "F11",        "F12",         "Home",
    "End",        "PageUp",      "PageDown"};

constexpr std::array<std::string_view, 3> kMouseButtonNames = {"Left", "Right", "Middle"};

constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadButton::Count)> kGamepadButtonNames = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight"};

constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadAxis::Count)> kGamepadAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

// A negative value becomes a huge index in the cast, so the one bound check covers both ends.
template <typename Enum, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

// Linear search for an exact match; case counts, so "space" does not find "Space".
template <typename Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view KeyName(KeyCode key) {
    return NameOf(kKeyNames, key);
}
std::optional<KeyCode> KeyFromName(std::string_view name) {
    auto key = FromName<KeyCode>(kKeyNames, name);
    // None has a name for KeyName to return, but reading it back counts as unknown. A failed
    // search is an empty optional, which differs from None and passes through below.
    if (key == KeyCode::None) return std::nullopt;
    return key;
}
std::string_view MouseButtonName(MouseButton button) {
    return NameOf(kMouseButtonNames, button);
}
std::optional<MouseButton> MouseButtonFromName(std::string_view name) {
    return FromName<MouseButton>(kMouseButtonNames, name);
}
std::string_view GamepadButtonName(GamepadButton button) {
    return NameOf(kGamepadButtonNames, button);
}
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    return FromName<GamepadButton>(kGamepadButtonNames, name);
}
std::string_view GamepadAxisName(GamepadAxis axis) {
    return NameOf(kGamepadAxisNames, axis);
}
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
    return FromName<GamepadAxis>(kGamepadAxisNames, name);
}

}  // namespace engine
