#pragma once

#include "Engine/UI/UiTexture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct UiScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    UiScreenRect Intersect(const UiScreenRect& other) const;
};

struct UiVertex {
    glm::vec2 position;  // screen pixels, lower-left origin
    glm::vec2 uv;
    std::uint32_t color;  // RGBA8, red in the lowest byte
};

// Triangles with one texture and one clip rectangle; a null texture is plain colour.
struct UiDrawCommand {
    const UiTexture* texture = nullptr;
    UiScreenRect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Everything the user interface draws in one frame, in drawing order. Built
// without GL; the batcher turns it into draw calls. Its storage is kept from
// frame to frame, so a steady screen allocates nothing.
class UiDrawList {
public:
    void Clear();
    void SetClip(const UiScreenRect& clip) { _clip = clip; }
    const UiScreenRect& Clip() const { return _clip; }

    // Corners in order lower-left, lower-right, upper-right, upper-left.
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                 const UiTexture* texture);
    // A fan around the first point.
    void AddFan(const glm::vec2* points, const glm::vec2* uvs, std::size_t count, glm::vec4 color,
                const UiTexture* texture);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiDrawCommand>& Commands() const { return _commands; }

    static std::uint32_t PackColor(glm::vec4 color);

private:
    void Begin(const UiTexture* texture);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiDrawCommand> _commands;
    UiScreenRect _clip;
};

}  // namespace engine
