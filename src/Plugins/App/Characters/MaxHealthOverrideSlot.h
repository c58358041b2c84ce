#pragma once

#include "Plugins/App/Characters/IMaxHealthOverride.h"
#include "Plugins/App/Shared/ProviderSlot.h"

namespace game {

// The player's maximum health: the max-health upgrade's once it fills the slot, the character's
// own until then.
class MaxHealthOverrideSlot final : public ProviderSlot<IMaxHealthOverride> {
public:
    explicit MaxHealthOverrideSlot(float fallbackMaxHealth) : _fallbackMaxHealth(fallbackMaxHealth) {}

    float MaxHealth() const override {
        const IMaxHealthOverride* filled = Filled();
        return filled != nullptr ? filled->MaxHealth() : _fallbackMaxHealth;
    }

private:
    float _fallbackMaxHealth;
};

}  // namespace game
