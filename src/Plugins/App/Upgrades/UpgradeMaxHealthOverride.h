#pragma once

#include "Plugins/App/Characters/IMaxHealthOverride.h"

#include "Engine/Core/Component.h"

namespace game {

class UpgradeLevelsStorageBase;
class UpgradeMaxHealthConfig;

// The player's maximum health at the bought level, read from the storage every time. Fills the
// max-health slot on its object when created.
class UpgradeMaxHealthOverride final : public engine::Component, public IMaxHealthOverride {
public:
    explicit UpgradeMaxHealthOverride(const UpgradeMaxHealthConfig* config);

    float MaxHealth() const override;

protected:
    void Awake() override;

private:
    const UpgradeMaxHealthConfig* _config;
    mutable UpgradeLevelsStorageBase* _storage = nullptr;
};

}  // namespace game
