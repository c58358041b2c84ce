#pragma once

#include "Plugins/App/Weapons/Hand.h"

namespace engine {
class Transform;
}

namespace game {

// A grip point on a weapon model for one hand.
class IWeaponHandle {
public:
    virtual ~IWeaponHandle() = default;
    virtual engine::Transform& Transform() const = 0;
    virtual game::Hand Hand() const = 0;
};

}  // namespace game
