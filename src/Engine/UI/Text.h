#pragma once

#include "Engine/Rendering/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RichText.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A label: UTF-8 text with colour tags, laid out inside the rectangle at a
// font size in canvas units (rasterised at the size it has on screen). Glyph placement is redone only when
// the text, its look or the rectangle's size change.
class Text : public Graphic {
public:
    enum class Alignment : std::int32_t {
        UpperLeft = 0,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    explicit Text(std::string name = {}, std::shared_ptr<Font> font = Font::Default());

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int pixels);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    bool RichTextEnabled() const { return _richText; }
    void SetRichText(bool enabled);
    // Breaks lines at spaces to stay inside the rectangle's width.
    bool WordWrap() const { return _wrap; }
    void SetWordWrap(bool wrap);
    Font& GetFont() const { return *_font; }

    // The size the whole text needs on one line per newline.
    glm::vec2 PreferredSize();

    struct PlacedGlyph {
        glm::vec2 min, max;  // local rectangle
        glm::vec2 uvMin, uvMax;
        glm::vec4 color;
        char32_t character;
    };
    // Visible glyphs after the last layout (tests look at these).
    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    const RichText& Parsed() const { return _parsed; }

protected:
    void OnLayout() override;
    void Populate(Batch2D& list) const override;

private:
    void Rebuild();
    int RasterPixels() const;

    struct Pen {
        float x;
        int line;
    };

    std::shared_ptr<Font> _font;
    std::string _text;
    int _fontSize = 24;
    Alignment _alignment = Alignment::UpperLeft;
    bool _richText = true;
    bool _wrap = false;

    bool _dirty = true;
    glm::vec2 _builtForSize{-1.0f};
    glm::vec4 _builtForColor{-1.0f};
    RichText _parsed;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<float> _lineWidths;
    std::vector<Pen> _pens;
    int _rasterPixels = 0;
};

}  // namespace engine
