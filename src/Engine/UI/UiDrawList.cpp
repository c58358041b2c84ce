/*
 * Collects textured and plain triangles into one vertex array and one index array, split into
 * commands that share a texture and a clip. Both shape methods drop invisible input, let Begin
 * pick or open the command, append geometry and then add their index count to that command. The
 * clip is state: it applies to shapes added after it is set.
 */
#include "Engine/UI/UiDrawList.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Disjoint rectangles give an empty one, not an inverted one: 0..10 with 20..30 on an axis first
// gives min 20, max 10, then max is raised to 20.
UiScreenRect UiScreenRect::Intersect(const UiScreenRect& other) const {
    UiScreenRect r{glm::max(min, other.min), glm::min(max, other.max)};
    r.max = glm::max(r.max, r.min);
    return r;
}

void UiDrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _clip = {};
}

// Channels are clamped before rounding so none spills into its neighbour; 0.5 becomes 127.5 and
// rounds to 128.
std::uint32_t UiDrawList::PackColor(glm::vec4 color) {
    const auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return channel(color.r) | (channel(color.g) << 8) | (channel(color.b) << 16) | (channel(color.a) << 24);
}

// Must run before the indices are appended, because a new command starts at the current end of the
// index array. Only the last command is compared, which preserves drawing order.
void UiDrawList::Begin(const UiTexture* texture) {
    const auto sameClip = [this](const UiDrawCommand& c) {
        return c.clip.min == _clip.min && c.clip.max == _clip.max;
    };
    if (_commands.empty() || _commands.back().texture != texture || !sameClip(_commands.back())) {
        _commands.push_back({texture, _clip, static_cast<std::uint32_t>(_indices.size()), 0});
    }
}

void UiDrawList::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                         const UiTexture* texture) {
    if (color.a <= 0.0f) return;
    Begin(texture);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const std::uint32_t packed = PackColor(color);
    for (int i = 0; i < 4; ++i) _vertices.push_back({corners[i], uvs[i], packed});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(base + i);
    _commands.back().indexCount += 6;
}

void UiDrawList::AddFan(const glm::vec2* points, const glm::vec2* uvs, std::size_t count, glm::vec4 color,
                        const UiTexture* texture) {
    if (color.a <= 0.0f || count < 3) return;
    Begin(texture);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const std::uint32_t packed = PackColor(color);
    for (std::size_t i = 0; i < count; ++i) _vertices.push_back({points[i], uvs[i], packed});
    // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4.
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    _commands.back().indexCount += static_cast<std::uint32_t>((count - 2) * 3);
}

}  // namespace engine
