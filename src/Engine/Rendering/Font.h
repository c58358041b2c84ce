#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Rect2D {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect2D&, const Rect2D&) = default;
};

struct GlyphQuad {
    Rect2D screen;
    Rect2D uv;
};

// A TrueType face baked once into a coverage atlas (printable ASCII); any pixel height is drawn
// by scaling the baked glyphs. Texel (0, 0) of the atlas is solid, so plain rectangles can share
// the text's texture and batch with it.
class Font {
public:
    // Throws when the file cannot be read or is not a font.
    explicit Font(const std::string& path, float bakedPixelHeight = 32.0f);

    // DejaVu Sans from the system fonts, loaded on first use.
    static const Font& Default();

    glm::vec2 Measure(std::string_view text, float pixelHeight) const;

    // Calls `emit(const GlyphQuad&)` for each visible glyph of the line; `topLeft` is the top of
    // the line box. Characters outside the atlas are skipped with an advance of a space.
    template <class Emit>
    void Layout(std::string_view text, glm::vec2 topLeft, float pixelHeight, Emit&& emit) const;

    int AtlasWidth() const { return kAtlasSize; }
    int AtlasHeight() const { return kAtlasSize; }
    const std::vector<std::uint8_t>& AtlasCoverage() const { return _coverage; }
    glm::vec2 SolidUv() const { return {0.5f / kAtlasSize, 0.5f / kAtlasSize}; }

private:
    static constexpr int kAtlasSize = 512;
    static constexpr int kFirstChar = 32;
    static constexpr int kCharCount = 95;

    struct Glyph {
        float x0, y0, x1, y1;             // atlas pixels
        float offsetX, offsetY, advance;  // baked pixels, offsets from the baseline
    };

    const Glyph& GlyphFor(char c) const;

    std::vector<std::uint8_t> _coverage;
    std::vector<Glyph> _glyphs;
    float _bakedHeight;
    float _ascent;  // baked pixels above the baseline
};

template <class Emit>
void Font::Layout(std::string_view text, glm::vec2 topLeft, float pixelHeight, Emit&& emit) const {
    const float scale = pixelHeight / _bakedHeight;
    const float baseline = topLeft.y + _ascent * scale;
    float penX = topLeft.x;
    for (char c : text) {
        const Glyph& g = GlyphFor(c);
        if (g.x1 > g.x0) {
            const Rect2D screen{penX + g.offsetX * scale, baseline + g.offsetY * scale, (g.x1 - g.x0) * scale,
                                (g.y1 - g.y0) * scale};
            const Rect2D uv{g.x0 / kAtlasSize, g.y0 / kAtlasSize, (g.x1 - g.x0) / kAtlasSize,
                            (g.y1 - g.y0) / kAtlasSize};
            emit(GlyphQuad{screen, uv});
        }
        penX += g.advance * scale;
    }
}

}  // namespace engine
