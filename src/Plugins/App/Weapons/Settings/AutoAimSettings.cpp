/*
 * Keeps a process-wide switch in a cached optional, filled from the preference store on first
 * read, and announces changes through one shared event.
 */
#include "Plugins/App/Weapons/Settings/AutoAimSettings.h"

#include "Engine/Util/Preferences.h"

namespace game {

std::optional<bool> AutoAimSettings::_on;
bool AutoAimSettings::_fixed = false;
engine::Preferences* AutoAimSettings::_preferences = nullptr;

engine::Preferences& AutoAimSettings::Store() {
    return _preferences != nullptr ? *_preferences : engine::Preferences::Default();
}

bool AutoAimSettings::On() {
    // A missing key reads as 1, hence on; zero or less is off.
    if (!_on) _on = Store().GetInt(Key, 1) > 0;
    return *_on;
}

void AutoAimSettings::SetOn(bool on) {
    if (_on && *_on == on) return;
    if (!_fixed) Store().SetInt(Key, on ? 1 : 0);
    _on = on;
    Changed().Raise();
}

engine::Event<>& AutoAimSettings::Changed() {
    static engine::Event<> changed;
    return changed;
}

void AutoAimSettings::UsePreferences(engine::Preferences* preferences) {
    _preferences = preferences;
    ForgetCachedValue();
}

void AutoAimSettings::ForgetCachedValue() {
    // A fixed value stays, as it lives only in this cache.
    if (!_fixed) _on.reset();
}

void AutoAimSettings::Fix(std::optional<bool> on) {
    _fixed = on.has_value();
    _on = on;
    Changed().Raise();
}

}  // namespace game
