#pragma once

#include "Engine/Rendering/Color.h"
#include "Engine/Rendering/Font.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Texture handle for screen drawing; 0 is the font atlas (with its solid texel).
using TextureId = unsigned int;

struct Vertex2D {
    glm::vec2 position;
    glm::vec2 uv;
    Color color;
};

struct DrawCommand2D {
    TextureId texture = 0;
    bool clipped = false;
    Rect2D clip;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

// Screen-space quads and text in pixels (origin top-left, y down), recorded in drawing order
// and merged into as few commands as texture and clip changes allow. Records without GL, so
// layout can be checked headless; the renderer draws and clears it each frame.
class Batch2D {
public:
    explicit Batch2D(const Font& font = Font::Default());

    void AddRect(const Rect2D& rect, Color color);
    void AddImage(const Rect2D& rect, TextureId texture, const Rect2D& uv, Color tint);
    void AddText(glm::vec2 topLeft, std::string_view text, float pixelHeight, Color color);
    glm::vec2 MeasureText(std::string_view text, float pixelHeight) const;

    // Later quads are cut to `rect` (intersected with the enclosing clip) until the matching pop.
    void PushClip(const Rect2D& rect);
    void PopClip();

    void Clear();
    std::span<const Vertex2D> Vertices() const { return _vertices; }
    std::span<const DrawCommand2D> Commands() const { return _commands; }
    const Font& GetFont() const { return _font; }

private:
    void AddQuad(const Rect2D& rect, const Rect2D& uv, Color color, TextureId texture);
    DrawCommand2D& CommandFor(TextureId texture);

    const Font& _font;
    std::vector<Vertex2D> _vertices;
    std::vector<DrawCommand2D> _commands;
    std::vector<Rect2D> _clips;
};

}  // namespace engine
