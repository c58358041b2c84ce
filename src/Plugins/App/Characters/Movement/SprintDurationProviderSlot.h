#pragma once

#include "Plugins/App/Movement/ISprintDurationProvider.h"
#include "Plugins/App/Shared/ProviderSlot.h"

namespace game {

// The player's sprint length: the endurance upgrade's once it fills the slot.
class SprintDurationProviderSlot final : public ProviderSlot<ISprintDurationProvider> {
public:
    explicit SprintDurationProviderSlot(float fallbackDuration) : _fallbackDuration(fallbackDuration) {}

    float MaxDuration() const override {
        const ISprintDurationProvider* filled = Filled();
        return filled != nullptr ? filled->MaxDuration() : _fallbackDuration;
    }

private:
    float _fallbackDuration;
};

}  // namespace game
