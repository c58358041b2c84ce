#pragma once

#include "Plugins/App/Characters/DamageType.h"
#include "Plugins/App/Characters/Hittable_OnDestroyed_Base.h"

namespace game {

class Car;

// When the watched part is destroyed by one of the chosen kinds of damage (an explosion, say),
// every passenger takes a fixed blow of the same kind.
class Hittable_OnDestroyed_DealDamageToPassengers : public Hittable_OnDestroyed_Base {
public:
    Hittable_OnDestroyed_DealDamageToPassengers(DamageType damageTypeFilter = DamageType::None,
                                                float damage = 100.0f)
        : _damageTypeFilter(damageTypeFilter), _damage(damage) {}

protected:
    void Awake() override;
    void OnDestroyed(const DangerArgs& args) override;

private:
    DamageType _damageTypeFilter;
    float _damage;
    Car* _car = nullptr;
};

}  // namespace game
