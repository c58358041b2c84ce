/*
 * Turns rectangles, text and fans into one vertex list, one index list and a list of commands that
 * each cover a range of the indices. Every shape passes through Begin, which picks the command to
 * extend, and then adds its vertices, its indices and its index count. Text goes through AddRect
 * and rectangles through AddQuad.
 */
#include "Engine/Rendering/Batch2D.h"

#include "Engine/Input/Utf8.h"
#include "Engine/Rendering/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Batch2D::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _clip = ScreenRect::Unbounded();
}

std::uint32_t Batch2D::PackColor(glm::vec4 color) {
    const auto channel = [](float v) {
        // Clamping first keeps a channel from spilling into its neighbour's bits; 0.5 becomes
        // 127.5 and rounds to 128.
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return channel(color.r) | (channel(color.g) << 8) | (channel(color.b) << 16) | (channel(color.a) << 24);
}

void Batch2D::Begin(const Texture2D* texture) {
    // Only the last command is compared, because joining an earlier one would change the drawing
    // order: textures A, B, A give three commands.
    if (_commands.empty() || _commands.back().texture != texture || _commands.back().clip != _clip) {
        _commands.push_back({texture, _clip, static_cast<std::uint32_t>(_indices.size()), 0});
    }
}

void Batch2D::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                      const Texture2D* texture) {
    // Leaving before Begin means an invisible quad neither opens a command nor splits a run.
    if (color.a <= 0.0f) return;
    Begin(texture);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const std::uint32_t packed = PackColor(color);
    for (int i = 0; i < 4; ++i) _vertices.push_back({corners[i], uvs[i], packed});
    // Two triangles share the diagonal from corner 0 to 2; a second quad, with base 4, adds 4, 5,
    // 6, 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(base + i);
    _commands.back().indexCount += 6;
}

void Batch2D::AddRect(const ScreenRect& rect, glm::vec4 color, const Texture2D* texture, glm::vec2 uvTopLeft,
                      glm::vec2 uvBottomRight) {
    const glm::vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    // Listed from the lower-left corner like the positions, hence the bottom v comes first.
    const glm::vec2 uvs[4] = {
        {uvTopLeft.x, uvBottomRight.y}, uvBottomRight, {uvBottomRight.x, uvTopLeft.y}, uvTopLeft};
    AddQuad(corners, uvs, color, texture);
}

void Batch2D::AddText(SizedFont& font, glm::vec2 lowerLeft, std::string_view utf8, glm::vec4 color) {
    // The descender is negative below the baseline, so -4 with a lower edge at 100 puts the
    // baseline at 104.
    const float baseline = lowerLeft.y - font.Descender();
    float penX = lowerLeft.x;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, i);
        penX += font.Kerning(previous, c);
        previous = c;
        const Glyph& glyph = font.GetGlyph(c);
        // Glyphs without a bitmap, such as a space, only move the pen.
        if (glyph.size.x > 0.0f && glyph.size.y > 0.0f) {
            const glm::vec2 upperLeft{penX + glyph.bearing.x, baseline + glyph.bearing.y};
            AddRect({{upperLeft.x, upperLeft.y - glyph.size.y}, {upperLeft.x + glyph.size.x, upperLeft.y}},
                    color, &font.Atlas(), glyph.uvMin, glyph.uvMax);
        }
        penX += glyph.advance;
    }
}

void Batch2D::AddFan(const glm::vec2* points, const glm::vec2* uvs, std::size_t count, glm::vec4 color,
                     const Texture2D* texture) {
    if (color.a <= 0.0f || count < 3) return;
    Begin(texture);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const std::uint32_t packed = PackColor(color);
    for (std::size_t i = 0; i < count; ++i) _vertices.push_back({points[i], uvs[i], packed});
    // Five points make three triangles, 0-1-2, 0-2-3 and 0-3-4, which is the nine indices counted
    // below.
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    _commands.back().indexCount += static_cast<std::uint32_t>((count - 2) * 3);
}

}  // namespace engine
