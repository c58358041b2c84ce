#pragma once

namespace game {

class UpgradeEnduranceConfig;
class UpgradeMaxHealthConfig;
class UpgradeMaxAmmoConfig;
class UpgradeWeapon;

// Lets the level storage tell the four kinds of upgrade apart without the shop knowing them.
class IUpgradeVisitor {
public:
    virtual ~IUpgradeVisitor() = default;

    virtual void Visit(const UpgradeEnduranceConfig& upgrade) = 0;
    virtual void Visit(const UpgradeMaxHealthConfig& upgrade) = 0;
    virtual void Visit(const UpgradeMaxAmmoConfig& upgrade) = 0;
    virtual void Visit(const UpgradeWeapon& upgrade) = 0;
};

}  // namespace game
