#pragma once

namespace game {

class Character;
class ITarget;
class Player;

// What the aim parameters may consult besides the target: refreshed every frame.
struct AimContext {
    const Character* Player = nullptr;
    const ITarget* LastTarget = nullptr;
};

// Whether the aid may look for a target (CanSearch) and pull the aim point onto it (CanLook).
class IAimCondition {
public:
    virtual ~IAimCondition() = default;
    virtual bool CanSearch(Player& player) = 0;
    virtual bool CanLook(Player& player) = 0;
};

// One summand of a target's score (never positive with the standard parameters: 0 is best) and
// the limit beyond which a target is not considered at all.
class IAimParameter {
public:
    virtual ~IAimParameter() = default;
    virtual float GetValue(const ITarget& target, const AimContext& context) const = 0;
    virtual bool IsAppropriate(const ITarget& target, const AimContext& context) const = 0;
};

// Changes a target's summed score before it is divided by the target's weight.
class IAimWeightModifier {
public:
    virtual ~IAimWeightModifier() = default;
    virtual void Apply(const ITarget& target, float& weight, const AimContext& context) const = 0;
};

}  // namespace game
