/*
 * Lets callers read and set health without knowing which component keeps it.
 */
#pragma once

namespace game {

class IHasHealth {
public:
    virtual ~IHasHealth() = default;

    virtual bool IsAlive() const = 0;
    virtual float Health() const = 0;
    virtual void SetHealth(float value) = 0;
    virtual float MaxHealth() const = 0;
};

}  // namespace game
