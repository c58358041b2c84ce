#pragma once

namespace game {

class ISprintDurationProvider {
public:
    virtual ~ISprintDurationProvider() = default;

    // Seconds a sprint may last.
    virtual float MaxDuration() const = 0;
};

}  // namespace game
