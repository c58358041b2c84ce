/*
 * Answers yes-or-no questions about one danger notice from the owner's point of view. The leaf
 * conditions look at the damage type, the target hit, the distance to the source or the team. An
 * aggregate joins them by And or Or and can itself hold aggregates, so they nest into larger
 * tests. AreAllMet serves both the And case and outside callers with a plain list.
 */
#include "Plugins/App/AI/DecisionTree/HitTriggerConditions.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Shared/VectorExt.h"

#include "Engine/Core/Errors.h"

#include <string>

namespace game {

bool HitTriggerCondition::AreAllMet(std::span<const HitTriggerCondition* const> conditions,
                                    const Character& owner, const ITarget* hittable, const DangerArgs& args) {
    for (const HitTriggerCondition* condition : conditions) {
        if (!condition->IsMet(owner, hittable, args)) return false;
    }
    return true;
}

bool AggregateHitTriggerCondition::IsMet(const Character& owner, const ITarget* hittable,
                                         const DangerArgs& args) const {
    // Both known types return inside the switch, so only a value outside the enum reaches the
    // throw.
    switch (_type) {
        case Type::Or:
            for (const HitTriggerCondition* condition : _conditions) {
                if (condition->IsMet(owner, hittable, args)) return true;
            }
            return false;
        case Type::And:
            return AreAllMet(_conditions, owner, hittable, args);
    }
    throw engine::ArgumentOutOfRangeException("_type",
                                              "Specified argument was out of the range of valid values.",
                                              std::to_string(static_cast<int>(_type)));
}

bool DamageTypeHitTriggerCondition::IsMet(const Character&, const ITarget*, const DangerArgs& args) const {
    // One shared bit is enough: a mask of 6 (binary 110) accepts a type of 2 (010) but not 1
    // (001). A mask of 0 accepts nothing.
    return (static_cast<std::int32_t>(args.DamageType) & static_cast<std::int32_t>(_damageType)) != 0;
}

bool DamageDestinationHitTriggerCondition::IsMet(const Character& owner, const ITarget* hittable,
                                                 const DangerArgs&) const {
    switch (_destination) {
        case Destination::This:
            // Compared by address, so a teammate is still someone else.
            return hittable != nullptr && hittable == static_cast<const ITarget*>(&owner);
        case Destination::Other:
            // Without the null check an untargeted delivery would count as a hit on someone else,
            // since null differs from the owner.
            return hittable != nullptr && hittable != static_cast<const ITarget*>(&owner);
        case Destination::Any:
            return hittable != nullptr;
        case Destination::None:
            return hittable == nullptr;
    }
    throw engine::ArgumentOutOfRangeException("_destination",
                                              "Specified argument was out of the range of valid values.",
                                              std::to_string(static_cast<int>(_destination)));
}

bool DistanceHitTriggerCondition::IsMet(const Character& owner, const ITarget*,
                                        const DangerArgs& args) const {
    ITarget* source = nullptr;
    // Without a source there is no distance to measure, so the test fails even when no maximum is
    // in use.
    if (!args.TryGetDangerSource(source)) return false;
    const float distanceSqr = VectorExt::GetSqrDistanceXZ(owner.WorldPosition(), source->WorldPosition());
    // Comparing squares avoids a square root. With a range of 5 to 10, a distance of 5 gives 25
    // and is met, while 10 gives 100 and is not, so adjoining ranges do not overlap.
    return distanceSqr >= _minDistance * _minDistance && distanceSqr < MaxDistanceSqr();
}

bool SameTeamHitTriggerCondition::IsMet(const Character& owner, const ITarget* hittable,
                                        const DangerArgs&) const {
    // A hit on the owner itself is met too, as it shares its own team; an untargeted delivery is
    // not.
    return hittable != nullptr && hittable->GetTeam() == owner.GetTeam();
}

}  // namespace game
