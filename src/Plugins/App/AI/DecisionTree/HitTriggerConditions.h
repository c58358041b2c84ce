#pragma once

#include "Plugins/App/Characters/DamageType.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace game {

class Character;
class DangerArgs;
class ITarget;

// A test on one danger notice, seen by owner. hittable is the hit target, or null for the
// untargeted delivery. Conditions are shared designer assets; they keep no state.
class HitTriggerCondition {
public:
    virtual ~HitTriggerCondition() = default;
    virtual bool IsMet(const Character& owner, const ITarget* hittable, const DangerArgs& args) const = 0;

    // Scans in order and stops at the first that is not met; an empty list is met.
    static bool AreAllMet(std::span<const HitTriggerCondition* const> conditions, const Character& owner,
                          const ITarget* hittable, const DangerArgs& args);
};

class AggregateHitTriggerCondition final : public HitTriggerCondition {
public:
    enum class Type : std::int32_t { And = 0, Or = 1 };

    AggregateHitTriggerCondition(Type type, std::vector<const HitTriggerCondition*> conditions)
        : _type(type), _conditions(std::move(conditions)) {}

    // Or: the first member met decides, none gives false. And: every member, none gives true.
    bool IsMet(const Character& owner, const ITarget* hittable, const DangerArgs& args) const override;

private:
    Type _type;
    std::vector<const HitTriggerCondition*> _conditions;
};

class DamageTypeHitTriggerCondition final : public HitTriggerCondition {
public:
    explicit DamageTypeHitTriggerCondition(DamageType mask) : _damageType(mask) {}
    bool IsMet(const Character& owner, const ITarget* hittable, const DangerArgs& args) const override;

private:
    DamageType _damageType;
};

// Who the danger happened to: the owner itself, someone else, anyone hit, or nobody in particular
// (the untargeted delivery).
class DamageDestinationHitTriggerCondition final : public HitTriggerCondition {
public:
    enum class Destination : std::int32_t { This = 0, Other = 1, Any = 2, None = 3 };

    explicit DamageDestinationHitTriggerCondition(Destination destination) : _destination(destination) {}
    bool IsMet(const Character& owner, const ITarget* hittable, const DangerArgs& args) const override;

private:
    Destination _destination;
};

// The source is at least min and less than max away from the owner, on the ground plane.
class DistanceHitTriggerCondition final : public HitTriggerCondition {
public:
    DistanceHitTriggerCondition(float minDistance, bool useMaxDistance, float maxDistance)
        : _minDistance(minDistance), _useMaxDistance(useMaxDistance), _maxDistance(maxDistance) {}

    float MaxDistanceSqr() const {
        return _useMaxDistance ? _maxDistance * _maxDistance : std::numeric_limits<float>::infinity();
    }
    bool IsMet(const Character& owner, const ITarget* hittable, const DangerArgs& args) const override;

private:
    float _minDistance = 0.0f;
    bool _useMaxDistance = true;
    float _maxDistance = 10.0f;
};

// Someone of the owner's own team was hit.
class SameTeamHitTriggerCondition final : public HitTriggerCondition {
public:
    bool IsMet(const Character& owner, const ITarget* hittable, const DangerArgs& args) const override;
};

}  // namespace game
