#pragma once

#include "Plugins/App/Movement/ISprintDurationProvider.h"

#include "Engine/Core/Component.h"

namespace game {

class UpgradeEnduranceConfig;
class UpgradeLevelsStorageBase;

// The player's sprint length at the bought endurance level, read from the storage every time.
// Fills the sprint slot on its object when created.
class UpgradeSprintDurationProvider final : public engine::Component, public ISprintDurationProvider {
public:
    explicit UpgradeSprintDurationProvider(const UpgradeEnduranceConfig* config);

    float MaxDuration() const override;

protected:
    void Awake() override;

private:
    const UpgradeEnduranceConfig* _config;
    mutable UpgradeLevelsStorageBase* _storage = nullptr;
};

}  // namespace game
