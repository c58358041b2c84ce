#pragma once

#include "Engine/Core/Event.h"

#include <optional>

namespace engine {
class Preferences;
}

namespace game {

// The player's switch for the aiming aid, stored under "AutoAim" in his preferences: on for a
// player who never changed it. Read once and cached for the life of the process.
class AutoAimSettings {
public:
    static constexpr const char* Key = "AutoAim";

    static bool On();
    // Writes the preference and raises Changed only when the value really changes.
    static void SetOn(bool on);
    static engine::Event<>& Changed();

    // The store read and written; the default one unless a test hands its own.
    static void UsePreferences(engine::Preferences* preferences);
    // Forgets the cached value, so the next read goes to the store again.
    static void ForgetCachedValue();
    // Holds the switch at a value for a run that must not depend on the player's settings (a
    // replay, a test); changes then write nothing. None: back to the stored setting.
    static void Fix(std::optional<bool> on);

private:
    static engine::Preferences& Store();

    static std::optional<bool> _on;
    static bool _fixed;
    static engine::Preferences* _preferences;
};

}  // namespace game
