#pragma once

#include "Engine/Input/Utf8.h"
#include "Engine/UI/UiTexture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct UiGlyph {
    glm::vec2 size{0.0f};     // bitmap size in pixels
    glm::vec2 bearing{0.0f};  // from the pen on the baseline to the bitmap's upper-left corner
    float advance = 0.0f;
    glm::vec2 uvMin{0.0f};  // uv y grows downwards through the atlas rows
    glm::vec2 uvMax{0.0f};
};

// One pixel size of a font: metrics and an atlas of rasterised glyphs.
// Printable ASCII is rasterised up front, anything else the first time it is
// asked for (the atlas texture's version then changes).
class UiFontSize {
public:
    float LineHeight() const { return _lineHeight; }
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // negative: below the baseline
    const UiTexture& Atlas() const { return _atlas; }
    const UiGlyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right) const;

private:
    friend class UiFont;
    bool Rasterise(char32_t codepoint, UiGlyph& out);

    void* _face = nullptr;  // FT_Face of the owning font, sized to this size when used
    int _pixels = 0;
    float _lineHeight = 0.0f;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    UiTexture _atlas;
    int _penX = 1;
    int _penY = 1;
    int _rowHeight = 0;
    std::unordered_map<char32_t, UiGlyph> _glyphs;
};

// A TrueType font read with FreeType from an installed file (never shipped
// with the game).
class UiFont {
public:
    static constexpr std::string_view kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws an ArgumentException naming the path when the file cannot be read.
    static std::shared_ptr<UiFont> Load(const std::filesystem::path& path);
    // The default font, loaded once.
    static std::shared_ptr<UiFont> Default();

    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    UiFontSize& AtSize(int pixels);
    // Width of the widest line and height of all lines of plain UTF-8 text.
    glm::vec2 Measure(std::string_view utf8, int pixels);
    glm::vec2 Measure(std::u32string_view text, int pixels);

private:
    UiFont() = default;
    void* _library = nullptr;  // FT_Library
    void* _face = nullptr;     // FT_Face
    std::unordered_map<int, std::unique_ptr<UiFontSize>> _sizes;
};

}  // namespace engine
