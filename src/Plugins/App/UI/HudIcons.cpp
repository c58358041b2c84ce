/*
 * Paints small icons from boxes, circles and quads and keeps each finished texture for reuse. A
 * public method passes a key, a size and a shape list to CachedIcon, which calls PaintIcon only
 * when the key is new. PaintIcon asks IconShapeCovers about sample points in every pixel and
 * stores the share covered as alpha. The order of shapes in a list matters, because a later shape
 * overrides the earlier ones where they overlap.
 */
#include "Plugins/App/UI/HudIcons.h"

#include "Engine/Rendering/Texture2D.h"

#include <glm/vec2.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

// One filled piece of an icon in its own box (x 0..width units, y 0..1 up); cutouts punch holes.
struct IconShape {
    enum class Kind { Box, Circle, Quad } kind = Kind::Box;
    std::array<glm::vec2, 4> points{};  // box: min, max; circle: centre, (radius, 0); quad: corners
    bool cutout = false;
};

// The first corner must be the lower left one; with swapped limits the box covers nothing.
IconShape IconBox(float x0, float y0, float x1, float y1) {
    return {IconShape::Kind::Box, {glm::vec2(x0, y0), glm::vec2(x1, y1)}};
}
IconShape IconCircle(float x, float y, float r, bool cutout = false) {
    return {IconShape::Kind::Circle, {glm::vec2(x, y), glm::vec2(r, 0.0f)}, cutout};
}
// Corners go around the outline in order. Giving the same corner twice makes a triangle.
IconShape IconQuad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    return {IconShape::Kind::Quad, {a, b, c, d}};
}

// Borders count as inside for each kind, so shapes that share an edge leave no gap between them.
bool IconShapeCovers(const IconShape& shape, glm::vec2 p) {
    switch (shape.kind) {
        case IconShape::Kind::Box:
            return p.x >= shape.points[0].x && p.x <= shape.points[1].x && p.y >= shape.points[0].y &&
                   p.y <= shape.points[1].y;
        case IconShape::Kind::Circle: {
            const glm::vec2 d = p - shape.points[0];
            return d.x * d.x + d.y * d.y <= shape.points[1].x * shape.points[1].x;
        }
        case IconShape::Kind::Quad: {
            // Convex, either winding: inside when on the same side of every edge.
            int positive = 0, negative = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                const glm::vec2 a = shape.points[i], b = shape.points[(i + 1) % 4];
                // The sign tells on which side of the edge from a to b the point lies. A repeated
                // corner makes an edge of no length, whose result is 0 and counts for neither
                // side.
                const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                positive += cross > 0.0f;
                negative += cross < 0.0f;
            }
            return positive == 0 || negative == 0;
        }
    }
    return false;
}

// Coverage of 4 x 4 samples a pixel, so the edges are smooth at any size the HUD scales to.
std::shared_ptr<engine::Texture2D> PaintIcon(int width, int height, float unitsWide,
                                             const std::vector<IconShape>& shapes) {
    auto texture = std::make_shared<engine::Texture2D>();
    texture->width = width;
    texture->height = height;
    texture->format = engine::Texture2D::Format::Alpha8;
    // One byte a pixel, as the format holds alpha alone.
    texture->pixels.assign(static_cast<std::size_t>(width * height), 0);
    constexpr int kSamples = 4;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            int covered = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel. In a 128 pixel wide icon
            // of 2 units, the first sample of column 64 lies at x = 64.125 / 128 * 2, about 1.002.
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Rows run top-down in the texture, y runs up in the icon.
                    const glm::vec2 p{(column + (sx + 0.5f) / kSamples) / width * unitsWide,
                                      1.0f - (row + (sy + 0.5f) / kSamples) / height};
                    bool inside = false;
                    // The last shape that covers the point decides, so a cutout removes only what
                    // stands before it in the list.
                    for (const IconShape& shape : shapes)
                        if (IconShapeCovers(shape, p)) inside = !shape.cutout;
                    covered += inside;
                }
            }
            // All 16 samples covered give 255, 8 give 127 and none gives 0.
            texture->pixels[static_cast<std::size_t>(row * width + column)] =
                static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples));
        }
    }
    // Comes after the loops, once the pixel data is complete.
    texture->Changed();
    return texture;
}

// Shapes are laid out in a box 2 units wide and 1 high, which matches the 128 x 64 texture that
// Weapon asks for; another ratio would stretch them.
std::vector<IconShape> WeaponShapes(std::string_view icon) {
    using V = glm::vec2;
    if (icon == "weapon_pistol")
        return {IconBox(0.35f, 0.55f, 1.65f, 0.82f),
                IconQuad(V(1.2f, 0.55f), V(1.6f, 0.55f), V(1.5f, 0.08f), V(1.1f, 0.08f)),
                IconBox(0.9f, 0.35f, 1.2f, 0.42f)};
    if (icon == "weapon_rifle")
        return {IconBox(0.02f, 0.58f, 1.0f, 0.66f), IconBox(0.6f, 0.5f, 1.45f, 0.74f),
                IconQuad(V(1.45f, 0.5f), V(1.98f, 0.3f), V(1.98f, 0.7f), V(1.45f, 0.74f)),
                IconQuad(V(1.15f, 0.5f), V(1.35f, 0.5f), V(1.3f, 0.18f), V(1.12f, 0.18f)),
                IconBox(0.35f, 0.66f, 0.42f, 0.8f)};
    if (icon == "weapon_machine_gun")
        return {IconBox(0.0f, 0.56f, 0.45f, 0.66f), IconBox(0.4f, 0.46f, 1.55f, 0.78f),
                IconBox(0.8f, 0.08f, 1.02f, 0.46f),
                IconQuad(V(1.3f, 0.46f), V(1.52f, 0.46f), V(1.47f, 0.16f), V(1.26f, 0.16f)),
                IconQuad(V(1.55f, 0.52f), V(1.95f, 0.42f), V(1.95f, 0.72f), V(1.55f, 0.76f))};
    if (icon == "weapon_shotgun")
        return {IconBox(0.02f, 0.6f, 1.35f, 0.72f), IconBox(0.25f, 0.48f, 0.75f, 0.6f),
                IconBox(1.0f, 0.5f, 1.4f, 0.72f),
                IconQuad(V(1.4f, 0.5f), V(1.98f, 0.28f), V(1.98f, 0.62f), V(1.4f, 0.72f))};
    if (icon == "weapon_rocket_launcher")
        return {IconBox(0.25f, 0.48f, 1.85f, 0.72f),
                IconQuad(V(0.02f, 0.6f), V(0.25f, 0.8f), V(0.25f, 0.4f), V(0.02f, 0.6f)),
                IconBox(1.85f, 0.42f, 1.98f, 0.78f),
                IconQuad(V(0.95f, 0.48f), V(1.15f, 0.48f), V(1.1f, 0.15f), V(0.92f, 0.15f))};
    if (icon == "weapon_fists")
        return {IconBox(0.6f, 0.15f, 1.4f, 0.62f),
                IconCircle(0.7f, 0.66f, 0.14f),
                IconCircle(0.9f, 0.7f, 0.14f),
                IconCircle(1.1f, 0.7f, 0.14f),
                IconCircle(1.3f, 0.66f, 0.14f),
                IconQuad(V(0.45f, 0.5f), V(0.7f, 0.62f), V(0.8f, 0.35f), V(0.55f, 0.25f))};
    // Unknown names end here with a plain disc in the middle of the box.
    return {IconCircle(1.0f, 0.5f, 0.3f)};
}

// The key alone identifies a picture: size and shapes count only on the first call, and a later
// call with the same key gets the first texture back. Weapon names share the map with fixed keys
// such as "heart", so a new key must differ from both. The map is not locked, so calls must not
// overlap on several threads.
engine::Sprite CachedIcon(const std::string& key, int width, int height, float unitsWide,
                          const std::vector<IconShape>& shapes) {
    static std::map<std::string, std::shared_ptr<engine::Texture2D>, std::less<>> painted;
    auto found = painted.find(key);
    if (found == painted.end())
        found = painted.emplace(key, PaintIcon(width, height, unitsWide, shapes)).first;
    return engine::Sprite{found->second};
}

}  // namespace

// The shape list is built on each call, even when the cached texture makes it unnecessary.
engine::Sprite HudIcons::Weapon(std::string_view icon) {
    return CachedIcon(std::string(icon), 128, 64, 2.0f, WeaponShapes(icon));
}

engine::Sprite HudIcons::Heart() {
    using V = glm::vec2;
    // Two circles form the lobes, and a quad with its last corner doubled is the triangle that
    // runs down to the tip.
    return CachedIcon("heart", 64, 64, 1.0f,
                      {IconCircle(0.3f, 0.66f, 0.22f), IconCircle(0.7f, 0.66f, 0.22f),
                       IconQuad(V(0.09f, 0.6f), V(0.91f, 0.6f), V(0.5f, 0.08f), V(0.5f, 0.08f))});
}

// The cutout clears the disc inside radius 0.34 and the last circle fills it again up to 0.26,
// which leaves a clear band between rim and centre.
engine::Sprite HudIcons::Coin() {
    return CachedIcon(
        "coin", 64, 64, 1.0f,
        {IconCircle(0.5f, 0.5f, 0.46f), IconCircle(0.5f, 0.5f, 0.34f, true), IconCircle(0.5f, 0.5f, 0.26f)});
}

// The band between radius 0.38 and 0.49 is about 14 pixels wide in this texture.
engine::Sprite HudIcons::Ring() {
    return CachedIcon("ring", 128, 128, 1.0f,
                      {IconCircle(0.5f, 0.5f, 0.49f), IconCircle(0.5f, 0.5f, 0.38f, true)});
}

// The dot comes after the cutout, which would otherwise erase it.
engine::Sprite HudIcons::Crosshair() {
    return CachedIcon(
        "crosshair", 128, 128, 1.0f,
        {IconCircle(0.5f, 0.5f, 0.49f), IconCircle(0.5f, 0.5f, 0.38f, true), IconCircle(0.5f, 0.5f, 0.08f)});
}

engine::Sprite HudIcons::Disc() {
    // A radius of 0.48 leaves a little over one pixel of margin on each side for the smoothed
    // edge.
    return CachedIcon("disc", 64, 64, 1.0f, {IconCircle(0.5f, 0.5f, 0.48f)});
}

}  // namespace game
