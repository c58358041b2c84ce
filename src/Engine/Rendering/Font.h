#pragma once

#include "Engine/Rendering/Texture2D.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct Glyph {
    glm::vec2 size{0.0f};     // bitmap size in pixels
    glm::vec2 bearing{0.0f};  // from the pen on the baseline to the bitmap's upper-left corner
    float advance = 0.0f;
    glm::vec2 uvMin{0.0f};  // uv y grows downwards through the atlas rows
    glm::vec2 uvMax{0.0f};
};

class Font;

// One pixel size of a font: metrics and an atlas of rasterised glyphs.
// Printable ASCII is rasterised up front, anything else the first time it is
// asked for (the atlas texture's version then changes).
class SizedFont {
public:
    float LineHeight() const { return _lineHeight; }
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // negative: below the baseline
    const Texture2D& Atlas() const { return _atlas; }
    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right);

private:
    friend class Font;
    bool Rasterise(char32_t codepoint, Glyph& out);
    void Select();

    Font* _font = nullptr;
    int _pixels = 0;
    float _lineHeight = 0.0f;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    bool _kerning = false;
    Texture2D _atlas;
    int _penX = 1;
    int _penY = 1;
    int _rowHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

// A TrueType font read with FreeType from an installed file (never shipped
// with the game). Interface text and debug labels share it.
class Font {
public:
    static constexpr std::string_view kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws an ArgumentException naming the path when the file cannot be read.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    // The default font, loaded once.
    static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    SizedFont& AtSize(int pixels);
    // Width of the widest line and height of all lines of plain UTF-8 text.
    glm::vec2 Measure(std::string_view utf8, int pixels);
    glm::vec2 Measure(std::u32string_view text, int pixels);

private:
    friend class SizedFont;
    Font() = default;
    template <class Next>
    glm::vec2 MeasureLines(SizedFont& size, Next&& next);

    void* _library = nullptr;  // FT_Library
    void* _face = nullptr;     // FT_Face
    int _facePixels = 0;       // the size the face is set to
    std::unordered_map<int, std::unique_ptr<SizedFont>> _sizes;
};

}  // namespace engine
