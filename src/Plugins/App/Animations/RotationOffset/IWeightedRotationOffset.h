#pragma once

#include <glm/gtc/quaternion.hpp>

namespace game {

// An extra chest rotation, applied in part by its weight (0..1).
class IWeightedRotationOffset {
public:
    virtual ~IWeightedRotationOffset() = default;
    virtual float Weight() const = 0;
    virtual glm::quat Offset() const = 0;
};

}  // namespace game
