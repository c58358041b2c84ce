/*
 * Holds a table indexed by level, each entry pairing a maximum health with the price of reaching
 * that level.
 */
#pragma once

#include "Plugins/App/Shared/CollectionExt.h"
#include "Plugins/App/Upgrades/IUpgrade.h"
#include "Plugins/App/Upgrades/IUpgradeVisitor.h"

#include <utility>
#include <vector>

namespace game {

// The player's maximum health per level.
class UpgradeMaxHealthConfig final : public IUpgrade {
public:
    struct HealthPrice {
        float MaxHealth = 100.0f;
        std::int64_t Price = 0;
    };

    UpgradeMaxHealthConfig() = default;
    explicit UpgradeMaxHealthConfig(std::vector<HealthPrice> maxHealth) : _maxHealth(std::move(maxHealth)) {}

    // The last index is the limit: entries for levels 0, 1 and 2 give 2.
    int LevelLimit() const override { return static_cast<int>(_maxHealth.size()) - 1; }
    std::int64_t GetPrice(int level) const override {
        return CollectionExt::GetClosestTo(_maxHealth, level).Price;
    }
    void Accept(IUpgradeVisitor& visitor) const override { visitor.Visit(*this); }

    float GetMaxHealth(int level) const { return CollectionExt::GetClosestTo(_maxHealth, level).MaxHealth; }

private:
    // Starts with one free entry of 100 health, so a default-built config has a level 0 and no
    // upgrades.
    std::vector<HealthPrice> _maxHealth{HealthPrice{}};
};

}  // namespace game
