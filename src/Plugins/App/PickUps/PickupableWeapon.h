/*
 * Ties a gun config to a pickup object, handed over through IPickupable.
 */
#pragma once

#include "Plugins/App/PickUps/IPickupable.h"
#include "Plugins/App/PickUps/PickUpCollector.h"
#include "Plugins/App/Weapons/GunConfig.h"

#include "Engine/Core/Component.h"

namespace game {

class PickupableWeapon final : public engine::Component, public IPickupable {
public:
    explicit PickupableWeapon(const GunConfig* gun) : _gun(gun) {}

    // The return type needs its namespace, since inside the class the method's own name hides the
    // type.
    const game::WeaponConfig& WeaponConfig() const { return *_gun; }
    void PickUpBy(PickUpCollector& collector) const override { collector.PickUp(*_gun); }

private:
    // Not owned, and dereferenced without a check, so it must be non-null.
    const GunConfig* _gun;
};

}  // namespace game
