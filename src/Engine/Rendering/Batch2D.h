#pragma once

#include "Engine/Rendering/ScreenRect.h"
#include "Engine/Rendering/Texture2D.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class SizedFont;

struct Vertex2D {
    glm::vec2 position;  // screen pixels, lower-left origin
    glm::vec2 uv;
    std::uint32_t color;  // RGBA8, red in the lowest byte
};

// Triangles with one texture and one clip rectangle; a null texture is plain colour.
struct DrawCommand2D {
    const Texture2D* texture = nullptr;
    ScreenRect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Screen-space triangles for one frame in drawing order (interface, HUD, debug labels), merged
// into one command per run of texture and clip. Positions are pixels with a lower-left origin.
// Built without GL; the GL batcher turns it into draw calls. Its storage is kept from frame to
// frame, so a steady screen allocates nothing.
class Batch2D {
public:
    // Forgets the triangles and the clip.
    void Clear();
    // Later triangles are cut to `clip`; unbounded until set.
    void SetClip(const ScreenRect& clip) { _clip = clip; }
    const ScreenRect& Clip() const { return _clip; }

    // Corners in order lower-left, lower-right, upper-right, upper-left.
    void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                 const Texture2D* texture);
    // Texture uv y runs down the pixel rows, so `uvTopLeft` maps to the rectangle's upper-left.
    void AddRect(const ScreenRect& rect, glm::vec4 color, const Texture2D* texture = nullptr,
                 glm::vec2 uvTopLeft = glm::vec2(0.0f), glm::vec2 uvBottomRight = glm::vec2(1.0f));
    // One line of UTF-8 text whose line box starts at `lowerLeft`.
    void AddText(SizedFont& font, glm::vec2 lowerLeft, std::string_view utf8, glm::vec4 color);
    // A fan around the first point.
    void AddFan(const glm::vec2* points, const glm::vec2* uvs, std::size_t count, glm::vec4 color,
                const Texture2D* texture);

    const std::vector<Vertex2D>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<DrawCommand2D>& Commands() const { return _commands; }

    static std::uint32_t PackColor(glm::vec4 color);

private:
    void Begin(const Texture2D* texture);

    std::vector<Vertex2D> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawCommand2D> _commands;
    ScreenRect _clip = ScreenRect::Unbounded();
};

}  // namespace engine
