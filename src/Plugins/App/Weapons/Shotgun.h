#pragma once

#include "Plugins/App/Weapons/Gun.h"

namespace game {

// One round, several pellets: each spread at random and dealing an equal share of the damage.
class Shotgun final : public Gun {
public:
    Shotgun(const Settings& settings, int shots, float spread);

    float SingleShotDamage() const override { return Damage() / static_cast<float>(_shots); }

protected:
    void TryHitTarget(const glm::quat& extraRotation) override;

private:
    int _shots;
    // Fraction (0..1) of a uniformly random rotation given to each pellet.
    float _spread;
};

}  // namespace game
