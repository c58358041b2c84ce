/*
 * Holds a table indexed by level, each entry pairing seconds of sprint with the price of reaching
 * that level. The table's length sets the level limit, so adding an entry adds a level to buy.
 */
#pragma once

#include "Plugins/App/Shared/CollectionExt.h"
#include "Plugins/App/Upgrades/IUpgrade.h"
#include "Plugins/App/Upgrades/IUpgradeVisitor.h"

#include <utility>
#include <vector>

namespace game {

// Sprint length per level.
class UpgradeEnduranceConfig final : public IUpgrade {
public:
    struct EndurancePrice {
        float Endurance = 5.0f;  // seconds of sprint
        std::int64_t Price = 0;
    };

    UpgradeEnduranceConfig() = default;
    UpgradeEnduranceConfig(std::vector<EndurancePrice> endurance, float displayCoefficient)
        : _endurance(std::move(endurance)), _displayCoefficient(displayCoefficient) {}

    // Entry 0 is the starting level, so four entries give a limit of 3.
    int LevelLimit() const override { return static_cast<int>(_endurance.size()) - 1; }
    std::int64_t GetPrice(int level) const override {
        return CollectionExt::GetClosestTo(_endurance, level).Price;
    }
    void Accept(IUpgradeVisitor& visitor) const override { visitor.Visit(*this); }

    float GetEndurance(int level) const { return CollectionExt::GetClosestTo(_endurance, level).Endurance; }
    // What the shop multiplies the seconds by to show them.
    float DisplayCoefficient() const { return _displayCoefficient; }

private:
    // A single entry at level 0 makes the default limit 0, so a default-built config offers
    // nothing to buy.
    std::vector<EndurancePrice> _endurance{EndurancePrice{}};
    float _displayCoefficient = 10.0f;
};

}  // namespace game
