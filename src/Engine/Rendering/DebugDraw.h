#pragma once

#include "Engine/Rendering/Color.h"

#include <glm/vec3.hpp>

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct DebugLineVertex {
    glm::vec3 position;
    Color color;
};

struct DebugLabel {
    glm::vec3 position;
    Color color;
    std::array<char, 48> text{};  // fixed, so labels cost no allocation per frame
};

// World-space lines and text labels for debugging, collected during the frame and drawn on top
// of the scene by the renderer, which clears them afterwards.
class DebugDraw {
public:
    DebugDraw();

    void Line(const glm::vec3& from, const glm::vec3& to, Color color);
    void WireBox(const glm::vec3& centre, const glm::vec3& halfExtents, Color color);
    // Text longer than the label's buffer is cut.
    void Label(const glm::vec3& position, std::string_view text, Color color);
    void Clear();

    std::span<const DebugLineVertex> LineVertices() const { return _lines; }
    std::span<const DebugLabel> Labels() const { return _labels; }

private:
    std::vector<DebugLineVertex> _lines;
    std::vector<DebugLabel> _labels;
};

}  // namespace engine
