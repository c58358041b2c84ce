#pragma once

namespace game {

// A weapon add-on wired up once before its weapon is used, even while its object is inactive.
class IWeaponConstructor {
public:
    virtual ~IWeaponConstructor() = default;
    virtual void Construct() = 0;
};

}  // namespace game
