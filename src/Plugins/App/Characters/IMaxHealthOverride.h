#pragma once

namespace game {

// Replaces a character's own maximum health (the max-health upgrade).
class IMaxHealthOverride {
public:
    virtual ~IMaxHealthOverride() = default;

    virtual float MaxHealth() const = 0;
};

}  // namespace game
