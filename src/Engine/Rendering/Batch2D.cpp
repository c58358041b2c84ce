#include "Engine/Rendering/Batch2D.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace engine {

Batch2D::Batch2D(const Font& font) : _font(font) {
    _vertices.reserve(6 * 1024);
    _commands.reserve(64);
    _clips.reserve(8);
}

void Batch2D::AddRect(const Rect2D& rect, Color color) {
    const glm::vec2 solid = _font.SolidUv();
    AddQuad(rect, {solid.x, solid.y, 0.0f, 0.0f}, color, 0);
}

void Batch2D::AddImage(const Rect2D& rect, TextureId texture, const Rect2D& uv, Color tint) {
    AddQuad(rect, uv, tint, texture);
}

void Batch2D::AddText(glm::vec2 topLeft, std::string_view text, float pixelHeight, Color color) {
    _font.Layout(text, topLeft, pixelHeight,
                 [&](const GlyphQuad& glyph) { AddQuad(glyph.screen, glyph.uv, color, 0); });
}

glm::vec2 Batch2D::MeasureText(std::string_view text, float pixelHeight) const {
    return _font.Measure(text, pixelHeight);
}

void Batch2D::PushClip(const Rect2D& rect) {
    Rect2D clip = rect;
    if (!_clips.empty()) {
        const Rect2D& outer = _clips.back();
        const float x0 = std::max(clip.x, outer.x);
        const float y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.width, outer.x + outer.width);
        const float y1 = std::min(clip.y + clip.height, outer.y + outer.height);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _clips.push_back(clip);
}

void Batch2D::PopClip() {
    if (_clips.empty()) throw InvalidOperationException("PopClip without a matching PushClip.");
    _clips.pop_back();
}

void Batch2D::Clear() {
    _vertices.clear();
    _commands.clear();
    _clips.clear();
}

DrawCommand2D& Batch2D::CommandFor(TextureId texture) {
    const bool clipped = !_clips.empty();
    const Rect2D clip = clipped ? _clips.back() : Rect2D{};
    if (!_commands.empty()) {
        DrawCommand2D& last = _commands.back();
        if (last.texture == texture && last.clipped == clipped && last.clip == clip) return last;
    }
    _commands.push_back({texture, clipped, clip, static_cast<std::uint32_t>(_vertices.size()), 0});
    return _commands.back();
}

void Batch2D::AddQuad(const Rect2D& r, const Rect2D& uv, Color color, TextureId texture) {
    DrawCommand2D& command = CommandFor(texture);
    const Vertex2D topLeft{{r.x, r.y}, {uv.x, uv.y}, color};
    const Vertex2D topRight{{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, color};
    const Vertex2D bottomLeft{{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, color};
    const Vertex2D bottomRight{{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, color};
    for (const Vertex2D& v : {topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight})
        _vertices.push_back(v);
    command.vertexCount += 6;
}

}  // namespace engine
