/*
 * Passes the destruction of the watched part on to the passengers of the car above, provided that
 * the kind of damage matches the filter.
 */
#include "Plugins/App/Vehicles/Hittable_OnDestroyed_DealDamageToPassengers.h"

#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarExt.h"

namespace game {

void Hittable_OnDestroyed_DealDamageToPassengers::Awake() {
    Hittable_OnDestroyed_Base::Awake();
    ValidationExtensions::RequireInParent(this, _car);
}

void Hittable_OnDestroyed_DealDamageToPassengers::OnDestroyed(const DangerArgs& args) {
    // Kinds are compared as bits, so a filter combining two kinds lets either through.
    if ((static_cast<std::int32_t>(args.DamageType) & static_cast<std::int32_t>(_damageTypeFilter)) == 0)
        return;
    // Works on a copy: only the amount is replaced, and the other details of the blow reach the
    // passengers unchanged.
    DangerArgs blow = args;
    blow.Damage = _damage;
    CarExt::HitPassengers(*_car, blow);
}

}  // namespace game
