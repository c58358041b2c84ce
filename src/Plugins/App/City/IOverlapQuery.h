#pragma once

#include <glm/vec3.hpp>

namespace game {

// Whether anything solid overlaps an axis-aligned box.
class IOverlapQuery {
public:
    virtual ~IOverlapQuery() = default;
    virtual bool OverlapsBox(glm::vec3 center, glm::vec3 halfExtents) const = 0;
};

}  // namespace game
