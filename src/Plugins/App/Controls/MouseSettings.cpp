/*
 * Loads and stores the mouse preferences, clamping sensitivity both ways so that neither a stored
 * number nor one set in memory leaves the allowed range.
 */
#include "Plugins/App/Controls/MouseSettings.h"

#include "Engine/Util/Preferences.h"

#include <algorithm>
#include <cmath>

namespace game {

MouseSettings MouseSettings::Load(const engine::Preferences& preferences) {
    MouseSettings settings;
    const float sensitivity = preferences.GetFloat(kSensitivityKey, settings.sensitivity);
    // std::clamp lets NaN through, so a non-finite value keeps the default 1; a finite 50 becomes
    // 10.
    if (std::isfinite(sensitivity))
        settings.sensitivity = std::clamp(sensitivity, kMinSensitivity, kMaxSensitivity);
    settings.invertY = preferences.GetInt(kInvertYKey, 0) != 0;
    return settings;
}

void MouseSettings::Save(engine::Preferences& preferences) const {
    preferences.SetFloat(kSensitivityKey, std::clamp(sensitivity, kMinSensitivity, kMaxSensitivity));
    preferences.SetInt(kInvertYKey, invertY ? 1 : 0);
}

}  // namespace game
