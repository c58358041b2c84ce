/*
 * Loads a font face through FreeType and gives each pixel size its own glyph atlas, filled as
 * characters are first asked for. All sizes share one face, which holds a single current size, so
 * a SizedFont calls Select before it reads anything that depends on size. Measuring and drawing
 * both go through GetGlyph and Kerning, so either can add glyphs to the atlas.
 */
#include "Engine/Rendering/Font.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace engine {
namespace {

// Side of the square atlas; at one byte per pixel, each size in use takes 1 MiB.
constexpr int kAtlasSize = 1024;

FT_Face AsFace(void* face) {
    return static_cast<FT_Face>(face);
}

float FromFixed(FT_Pos value) {
    // FreeType gives these values in 64ths of a pixel, so 96 is 1.5 pixels.
    return static_cast<float>(value) / 64.0f;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    std::shared_ptr<Font> font(new Font());
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw InvalidOperationException("FreeType could not start.");
    // Each handle is stored as soon as it exists, so if a later step throws, the destructor
    // releases what was opened.
    font->_library = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        throw ArgumentException("Cannot read the font " + path.string(), "path");
    }
    font->_face = face;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::once_flag once;
    static std::shared_ptr<Font> font;
    // If Load throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] { font = Load(std::filesystem::path(kDefaultPath)); });
    return font;
}

Font::~Font() {
    _sizes.clear();
    // The face belongs to the library and has to be released before it.
    if (_face != nullptr) FT_Done_Face(AsFace(_face));
    if (_library != nullptr) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

SizedFont& Font::AtSize(int pixels) {
    // Zero and negative sizes all share the one-pixel entry.
    pixels = std::max(1, pixels);
    auto it = _sizes.find(pixels);
    if (it != _sizes.end()) return *it->second;

    auto size = std::make_unique<SizedFont>();
    size->_font = this;
    size->_pixels = pixels;
    // The metrics below are those of the face's current size, so it must be switched first.
    size->Select();
    FT_Face face = AsFace(_face);
    size->_kerning = FT_HAS_KERNING(face);
    size->_ascender = FromFixed(face->size->metrics.ascender);
    size->_descender = FromFixed(face->size->metrics.descender);
    size->_lineHeight = FromFixed(face->size->metrics.height);
    size->_atlas.width = kAtlasSize;
    size->_atlas.height = kAtlasSize;
    size->_atlas.format = Texture2D::Format::Alpha8;
    size->_atlas.pixels.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    // Printable ASCII is rasterised up front and so gets its atlas space before rarer characters.
    for (char32_t c = 32; c < 127; ++c) size->GetGlyph(c);
    SizedFont& result = *size;
    // The map holds pointers, so references handed out earlier stay valid as sizes are added.
    _sizes.emplace(pixels, std::move(size));
    return result;
}

glm::vec2 Font::Measure(std::string_view utf8, int pixels) {
    std::size_t i = 0;
    return MeasureLines(AtSize(pixels), [&]() -> std::optional<char32_t> {
        if (i >= utf8.size()) return std::nullopt;
        return DecodeUtf8(utf8, i);
    });
}

glm::vec2 Font::Measure(std::u32string_view text, int pixels) {
    std::size_t i = 0;
    return MeasureLines(AtSize(pixels), [&]() -> std::optional<char32_t> {
        if (i >= text.size()) return std::nullopt;
        return text[i++];
    });
}

// `next` yields the characters one by one, then nothing.
template <class Next>
glm::vec2 Font::MeasureLines(SizedFont& size, Next&& next) {
    float widest = 0.0f;
    float line = 0.0f;
    // Empty text therefore measures zero wide and one line high, and a trailing newline adds a
    // line.
    int lines = 1;
    char32_t previous = 0;
    while (const std::optional<char32_t> c = next()) {
        if (*c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            // Forgetting the previous character stops kerning across the line break.
            previous = 0;
            ++lines;
            continue;
        }
        // The same sum by which AddText moves its pen, so a single line measures as wide as it is
        // drawn.
        line += size.Kerning(previous, *c) + size.GetGlyph(*c).advance;
        previous = *c;
    }
    widest = std::max(widest, line);
    return {widest, size.LineHeight() * static_cast<float>(lines)};
}

const Glyph& SizedFont::GetGlyph(char32_t codepoint) {
    auto it = _glyphs.find(codepoint);
    if (it != _glyphs.end()) return it->second;
    Glyph glyph;
    // A character that cannot be rasterised borrows the replacement glyph. If the replacement
    // itself fails, it is stored as an empty glyph, which ends the recursion.
    if (!Rasterise(codepoint, glyph) && codepoint != kUtf8Replacement) return GetGlyph(kUtf8Replacement);
    return _glyphs.emplace(codepoint, glyph).first->second;
}

void SizedFont::Select() {
    // Another size may have used the face since; the size is set again only when it differs.
    if (_font->_facePixels == _pixels) return;
    FT_Set_Pixel_Sizes(AsFace(_font->_face), 0, static_cast<FT_UInt>(_pixels));
    _font->_facePixels = _pixels;
}

bool SizedFont::Rasterise(char32_t codepoint, Glyph& out) {
    Select();
    FT_Face face = AsFace(_font->_face);
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Index 0 means the font has no glyph for this character.
    if (index == 0 && codepoint != ' ') return false;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);

    // Glyphs fill rows from left to right with a pixel between them, so that neighbours do not
    // bleed in when sampled. At pen 1015 a glyph 10 wide needs 1026 of 1024 and starts a new row
    // below the tallest glyph of this one.
    if (_penX + w + 1 > _atlas.width) {
        _penX = 1;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    if (_penY + h + 1 > _atlas.height) {
        log::Warning("Font", "glyph atlas of size {} is full; U+{:04X} is not drawn", _pixels,
                     static_cast<std::uint32_t>(codepoint));
        out.advance = FromFixed(slot->advance.x);
        // Counts as success, so the empty glyph is cached: the warning comes once per character
        // and size, and text keeps its spacing.
        return true;
    }
    for (int row = 0; row < h; ++row) {
        // Rows in the bitmap are pitch bytes apart, which can be more than the width, so they are
        // copied one at a time.
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        std::copy(source, source + w,
                  _atlas.pixels.begin() + static_cast<std::ptrdiff_t>((_penY + row) * _atlas.width + _penX));
    }
    const glm::vec2 atlasSize(static_cast<float>(_atlas.width), static_cast<float>(_atlas.height));
    out.size = {static_cast<float>(w), static_cast<float>(h)};
    out.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    out.advance = FromFixed(slot->advance.x);
    out.uvMin = glm::vec2(static_cast<float>(_penX), static_cast<float>(_penY)) / atlasSize;
    out.uvMax = glm::vec2(static_cast<float>(_penX + w), static_cast<float>(_penY + h)) / atlasSize;
    _penX += w + 1;
    _rowHeight = std::max(_rowHeight, h);
    _atlas.Changed();
    return true;
}

float SizedFont::Kerning(char32_t left, char32_t right) {
    // A left character of 0 marks the start of a line, where there is no pair to kern.
    if (left == 0 || !_kerning) return 0.0f;
    Select();
    FT_Face face = AsFace(_font->_face);
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                   &kerning);
    return FromFixed(kerning.x);
}

}  // namespace engine
