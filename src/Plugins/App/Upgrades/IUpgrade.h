#pragma once

#include <cstdint>

namespace game {

class IUpgradeVisitor;

// Something money buys level by level. Level 0 is where everyone starts; GetPrice(n) is what
// reaching level n costs.
class IUpgrade {
public:
    virtual ~IUpgrade() = default;

    virtual int LevelLimit() const = 0;
    virtual std::int64_t GetPrice(int level) const = 0;
    virtual void Accept(IUpgradeVisitor& visitor) const = 0;
};

}  // namespace game
