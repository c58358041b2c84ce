#pragma once

#include "Plugins/App/Movement/ISprintDurationProvider.h"

#include "Engine/Core/Component.h"

namespace game {

// A sprint length set by the designers, for characters without an endurance upgrade.
class ConstantSprintDurationProvider : public engine::Component, public ISprintDurationProvider {
public:
    explicit ConstantSprintDurationProvider(float maxDuration = 4.0f) : _maxDuration(maxDuration) {}

    float MaxDuration() const override { return _maxDuration; }

private:
    float _maxDuration;
};

}  // namespace game
