#pragma once

namespace engine {
class Preferences;
}

namespace game {

// The player's mouse preferences, kept with his other settings (a settings screen edits them).
struct MouseSettings {
    static constexpr const char* kSensitivityKey = "MouseSensitivity";
    static constexpr const char* kInvertYKey = "InvertMouseY";
    static constexpr float kMinSensitivity = 0.1f;
    static constexpr float kMaxSensitivity = 10.0f;

    // Times the game's own turn rate.
    float sensitivity = 1.0f;
    // Mouse up looks down.
    bool invertY = false;

    // A value out of range (a hand-edited file) is brought into it; a missing one is the default.
    static MouseSettings Load(const engine::Preferences& preferences);
    void Save(engine::Preferences& preferences) const;
};

}  // namespace game
