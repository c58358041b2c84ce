#pragma once

#include "Plugins/App/Characters/DamageType.h"

#include <glm/vec3.hpp>

namespace game {

class ITarget;

// One hit or danger notice, copied on every pass. The pointers are valid for the length of the
// call that delivers the record; keep a handle to the source's object to hold on to it.
class DangerArgs {
public:
    DangerArgs() = default;
    DangerArgs(float damage, game::DamageType damageType, glm::vec3 direction,
               ITarget* dangerSource = nullptr, const void* weapon = nullptr, bool isEjection = false)
        : Damage(damage),
          DamageType(damageType),
          Direction(direction),
          Weapon(weapon),
          IsEjection(isEjection),
          _dangerSource(dangerSource) {}

    bool TryGetDangerSource(ITarget*& source) const {
        source = _dangerSource;
        return source != nullptr;
    }

    float Damage = 0.0f;
    game::DamageType DamageType = game::DamageType::None;
    // From the attacker toward the victim, in world space.
    glm::vec3 Direction{0.0f};
    // The weapon or weapon configuration that dealt it, compared by identity only.
    const void* Weapon = nullptr;
    bool IsEjection = false;

private:
    ITarget* _dangerSource = nullptr;
};

}  // namespace game
