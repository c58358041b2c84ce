#pragma once

#include "Plugins/App/Characters/DamageType.h"

#include <span>

namespace game {

// Scores one damage type as another (a rocket's blast as a gun kill, say).
struct EquivalentDamageType {
    DamageType Type1 = DamageType::None;
    DamageType Type2 = DamageType::None;

    // The first entry for type decides; a type without one stays itself.
    static DamageType Convert(std::span<const EquivalentDamageType> table, DamageType type);
};

}  // namespace game
