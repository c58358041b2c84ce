#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

// A rectangle in screen pixels, lower-left origin, y up.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    // Large enough to clip nothing on any screen.
    static ScreenRect Unbounded() { return {glm::vec2(-1e30f), glm::vec2(1e30f)}; }

    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Empty (zero size at the overlap's corner) when the two do not meet.
    ScreenRect Intersect(const ScreenRect& other) const {
        ScreenRect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace engine
