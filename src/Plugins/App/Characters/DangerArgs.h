#pragma once

#include "Plugins/App/Characters/DamageType.h"

#include "Engine/Core/Handle.h"

#include <glm/vec3.hpp>

namespace game {

class ITarget;

// One hit or danger notice, copied on every pass. The source is held by handle, so a record (or
// the source's handle) kept across frames answers no source once it is gone; the weapon is an
// identity to compare, never to follow.
class DangerArgs {
public:
    DangerArgs() = default;
    DangerArgs(float damage, game::DamageType damageType, glm::vec3 direction,
               ITarget* dangerSource = nullptr, const void* weapon = nullptr, bool isEjection = false);

    // False, with null, when there was no source or it is gone.
    bool TryGetDangerSource(ITarget*& source) const {
        source = _dangerSource.Get();
        return source != nullptr;
    }
    // For whoever keeps the source beyond the call (behaviours, police, voices).
    const engine::Handle<ITarget>& DangerSource() const { return _dangerSource; }

    float Damage = 0.0f;
    game::DamageType DamageType = game::DamageType::None;
    // From the attacker toward the victim, in world space.
    glm::vec3 Direction{0.0f};
    // The weapon or weapon configuration that dealt it, compared by identity only.
    const void* Weapon = nullptr;
    bool IsEjection = false;

private:
    engine::Handle<ITarget> _dangerSource;
};

}  // namespace game
