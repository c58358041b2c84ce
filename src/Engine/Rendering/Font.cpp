#include "Engine/Rendering/Font.h"

#include "Engine/Core/Errors.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine {

Font::Font(const std::string& path, float bakedPixelHeight)
    : _coverage(kAtlasSize * kAtlasSize), _glyphs(kCharCount), _bakedHeight(bakedPixelHeight) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ArgumentException("Font file '" + path + "' could not be read.", "path");
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                           std::istreambuf_iterator<char>()};

    stbtt_fontinfo info;
    if (bytes.empty() || !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        throw ArgumentException("Font file '" + path + "' is not a TrueType font.", "path");
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    _ascent = float(ascent) * stbtt_ScaleForPixelHeight(&info, bakedPixelHeight);

    std::vector<stbtt_bakedchar> baked(kCharCount);
    if (stbtt_BakeFontBitmap(bytes.data(), 0, bakedPixelHeight, _coverage.data(), kAtlasSize, kAtlasSize,
                             kFirstChar, kCharCount, baked.data()) <= 0) {
        throw ArgumentException("Font file '" + path + "' does not fit its atlas.", "path");
    }
    for (int i = 0; i < kCharCount; ++i) {
        const stbtt_bakedchar& b = baked[static_cast<std::size_t>(i)];
        _glyphs[static_cast<std::size_t>(i)] = {float(b.x0), float(b.y0), float(b.x1), float(b.y1),
                                                b.xoff,      b.yoff,      b.xadvance};
    }
    _coverage[0] = 255;  // the solid texel rectangles use
}

const Font& Font::Default() {
    static const Font font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return font;
}

const Font::Glyph& Font::GlyphFor(char c) const {
    const int index = static_cast<unsigned char>(c) - kFirstChar;
    return _glyphs[static_cast<std::size_t>(index >= 0 && index < kCharCount ? index : 0)];
}

glm::vec2 Font::Measure(std::string_view text, float pixelHeight) const {
    float width = 0.0f;
    for (char c : text) width += GlyphFor(c).advance;
    return {width * pixelHeight / _bakedHeight, pixelHeight};
}

}  // namespace engine
