#pragma once

#include "Plugins/App/Upgrades/IUpgrade.h"
#include "Plugins/App/Upgrades/IUpgradeVisitor.h"

#include <algorithm>

namespace game {

// One ammunition level shared by every gun; each level costs the same step more than the last.
class UpgradeMaxAmmoConfig final : public IUpgrade {
public:
    UpgradeMaxAmmoConfig() = default;
    UpgradeMaxAmmoConfig(int levelLimit, std::int64_t priceCoefficient)
        : _maxAmmoLevelLimit(levelLimit), _maxAmmoPriceCoefficient(priceCoefficient) {}

    int LevelLimit() const override { return _maxAmmoLevelLimit; }
    // In 64 bits: a designer's coefficient times the level may pass what an int holds.
    std::int64_t GetPrice(int level) const override {
        return std::clamp(level, 0, _maxAmmoLevelLimit) * _maxAmmoPriceCoefficient;
    }
    void Accept(IUpgradeVisitor& visitor) const override { visitor.Visit(*this); }

private:
    int _maxAmmoLevelLimit = 10;
    std::int64_t _maxAmmoPriceCoefficient = 10000;
};

}  // namespace game
