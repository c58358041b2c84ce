/*
 * Turns bought upgrade levels into gameplay values: each read takes the current level from the
 * scene's storage and looks it up in the config, so no computed value is kept that could go stale.
 */
#include "Plugins/App/Upgrades/UpgradeProviders.h"

#include "Plugins/App/Upgrades/UpgradeEnduranceConfig.h"
#include "Plugins/App/Upgrades/UpgradeMaxHealthConfig.h"

#include "Engine/Core/Errors.h"

namespace game {

UpgradeMaxHealthOverride::UpgradeMaxHealthOverride(const UpgradeMaxHealthConfig* config) : _config(config) {
    // Checked once here because reads dereference the pointer without a test; the config must
    // outlive the component.
    if (config == nullptr) throw engine::ArgumentNullException("config");
}

float UpgradeMaxHealthOverride::MaxHealth() const {
    return _config->GetMaxHealth(Storage().MaxHealthLevel());
}

UpgradeSprintDurationProvider::UpgradeSprintDurationProvider(const UpgradeEnduranceConfig* config)
    : _config(config) {
    if (config == nullptr) throw engine::ArgumentNullException("config");
}

float UpgradeSprintDurationProvider::MaxDuration() const {
    return _config->GetEndurance(Storage().EnduranceLevel());
}

}  // namespace game
