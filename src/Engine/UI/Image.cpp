#include "Engine/UI/Image.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

glm::vec2 Image::SpriteUv(glm::vec2 fraction) const {
    // Texture rows run top to bottom, the rectangle's y bottom to top.
    const glm::vec2 size = _sprite.uvMax - _sprite.uvMin;
    return {_sprite.uvMin.x + fraction.x * size.x, _sprite.uvMax.y - fraction.y * size.y};
}

void Image::Populate(Batch2D& list) const {
    if (!Enabled()) return;
    const glm::vec4 color = DrawColor();
    if (_fillMethod == FillMethod::Radial360) {
        PopulateRadial(list, color);
        return;
    }
    // Fractions of the rectangle that stay visible.
    glm::vec2 from{0.0f};
    glm::vec2 to{1.0f};
    if (_fillMethod == FillMethod::Horizontal) {
        (_fillOrigin == 1 ? from.x : to.x) = _fillOrigin == 1 ? 1.0f - _fillAmount : _fillAmount;
    } else if (_fillMethod == FillMethod::Vertical) {
        (_fillOrigin == 1 ? from.y : to.y) = _fillOrigin == 1 ? 1.0f - _fillAmount : _fillAmount;
    }
    if (to.x <= from.x || to.y <= from.y) return;
    const UiRect r = Rect();
    const glm::vec2 size = r.Size();
    const glm::vec2 fractions[4] = {{from.x, from.y}, {to.x, from.y}, {to.x, to.y}, {from.x, to.y}};
    glm::vec2 corners[4];
    glm::vec2 uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = LocalToScreen(r.min + fractions[i] * size);
        uvs[i] = SpriteUv(fractions[i]);
    }
    list.AddQuad(corners, uvs, color, _sprite.texture.get());
}

void Image::PopulateRadial(Batch2D& list, glm::vec4 color) const {
    if (_fillAmount <= 0.0f) return;
    const UiRect r = Rect();
    const glm::vec2 size = r.Size();

    // Walk the rectangle's outline in fractions from the start point; a point
    // at angle a (0 = start, growing in the fill direction) lies where the ray
    // from the centre meets the outline.
    const float startDegrees =
        std::array<float, 4>{270.0f, 0.0f, 90.0f, 180.0f}[std::clamp(_fillOrigin, 0, 3)];
    const float direction = _fillClockwise ? -1.0f : 1.0f;
    const float sweep = 360.0f * _fillAmount;
    const auto onOutline = [&](float degrees) {
        const float a = glm::radians(startDegrees + direction * degrees);
        const glm::vec2 ray{std::cos(a), std::sin(a)};
        const float t = 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
        return glm::vec2(0.5f) + ray * t;
    };

    // Corners sit at 45° + k·90°; keep those the sweep passes, in fill order.
    struct Corner {
        float relative;
        glm::vec2 fraction;
    };
    constexpr std::array<glm::vec2, 4> kCorners = {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    std::array<Corner, 4> passed;
    std::size_t passedCount = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const float absolute = 45.0f + 90.0f * static_cast<float>(k);
        const float relative = std::fmod((absolute - startDegrees) * direction + 720.0f, 360.0f);
        if (relative > 0.0f && relative < sweep) passed[passedCount++] = {relative, kCorners[k]};
    }
    for (std::size_t i = 1; i < passedCount; ++i) {  // insertion sort of at most four
        for (std::size_t j = i; j > 0 && passed[j].relative < passed[j - 1].relative; --j) {
            std::swap(passed[j], passed[j - 1]);
        }
    }

    // Centre, start, corners, end: at most 7 points.
    std::array<glm::vec2, 8> fractions;
    std::size_t count = 0;
    fractions[count++] = glm::vec2(0.5f);
    fractions[count++] = onOutline(0.0f);
    for (std::size_t i = 0; i < passedCount; ++i) fractions[count++] = passed[i].fraction;
    fractions[count++] = onOutline(sweep);

    std::array<glm::vec2, 8> points;
    std::array<glm::vec2, 8> uvs;
    for (std::size_t i = 0; i < count; ++i) {
        points[i] = LocalToScreen(r.min + fractions[i] * size);
        uvs[i] = SpriteUv(fractions[i]);
    }
    list.AddFan(points.data(), uvs.data(), count, color, _sprite.texture.get());
}

}  // namespace engine
