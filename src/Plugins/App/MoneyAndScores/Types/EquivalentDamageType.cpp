/*
 * Replaces a damage type by its table equivalent.
 */
#include "Plugins/App/MoneyAndScores/Types/EquivalentDamageType.h"

namespace game {

DamageType EquivalentDamageType::Convert(std::span<const EquivalentDamageType> table, DamageType type) {
    // One pass only: with A to B and B to C listed, A gives B.
    for (const EquivalentDamageType& entry : table)
        if (entry.Type1 == type) return entry.Type2;
    return type;
}

}  // namespace game
