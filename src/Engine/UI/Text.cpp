/*
 * Turns a string into coloured glyph quads. Setters only mark the label dirty; OnLayout decides
 * whether Rebuild must run, and Rebuild resolves the tags, walks the characters to find line
 * breaks and pen positions, then places each visible glyph in local space. Populate converts those
 * stored glyphs to screen space and emits them. Font metrics come at the on-screen pixel size and
 * are scaled back to canvas units.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/Errors.h"
#include "Engine/Input/Utf8.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

Text::Text(std::string name, std::shared_ptr<Font> font) : Graphic(std::move(name)), _font(std::move(font)) {
    if (!_font) throw ArgumentNullException("font");
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _dirty = true;
}

void Text::SetFontSize(int pixels) {
    pixels = std::max(1, pixels);
    if (pixels != _fontSize) _fontSize = pixels, _dirty = true;
}

void Text::SetAlignment(Alignment alignment) {
    if (alignment != _alignment) _alignment = alignment, _dirty = true;
}

void Text::SetRichText(bool enabled) {
    if (enabled != _richText) _richText = enabled, _dirty = true;
}

void Text::SetWordWrap(bool wrap) {
    if (wrap != _wrap) _wrap = wrap, _dirty = true;
}

glm::vec2 Text::PreferredSize() {
    const int pixels = RasterPixels();
    const glm::vec2 measured =
        _richText ? _font->Measure(std::u32string_view(ParseRichText(_text, Color()).characters), pixels)
                  : _font->Measure(_text, pixels);
    // Font size 24 on a canvas scaled by 1.5 is measured at 36 pixels, so a width of 180 comes
    // back as 120. Word wrap plays no part here.
    return measured * (static_cast<float>(_fontSize) / static_cast<float>(pixels));
}

int Text::RasterPixels() const {
    const float scale = GetCanvas() != nullptr ? GetCanvas()->ScaleFactor() : 1.0f;
    // At least one pixel, because other methods divide by this result.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
}

void Text::OnLayout() {
    // Size, colour and canvas scale can change without passing through the setters above, so they
    // are compared with what the last build used.
    if (_dirty || Size() != _builtForSize || Color() != _builtForColor || RasterPixels() != _rasterPixels)
        Rebuild();
}

void Text::Rebuild() {
    _dirty = false;
    _builtForSize = Size();
    _builtForColor = Color();
    if (_richText) {
        _parsed = ParseRichText(_text, Color());
    } else {
        _parsed.characters.clear();
        _parsed.colors.clear();
        for (std::size_t i = 0; i < _text.size();) {
            // DecodeUtf8 moves i past the character it reads, which is why the loop has no step of
            // its own.
            _parsed.characters.push_back(DecodeUtf8(_text, i));
            _parsed.colors.push_back(Color());
        }
    }

    // Glyphs are rasterised at the size they take on screen, so scaled canvases stay sharp.
    _rasterPixels = RasterPixels();
    engine::SizedFont& size = _font->AtSize(_rasterPixels);
    const float toLocal = static_cast<float>(_fontSize) / static_cast<float>(_rasterPixels);
    const UiRect rect = Rect();
    const float maxWidth = rect.Size().x;
    const std::u32string& chars = _parsed.characters;

    // Pass 1: pen positions per character on lines (x from the line start).
    std::vector<Pen>& pens = _pens;
    pens.assign(chars.size(), Pen{0.0f, 0});
    _lineWidths.assign(1, 0.0f);
    float x = 0.0f;
    int line = 0;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::u32string::npos;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '\n') {
            pens[i] = {x, line};
            _lineWidths[static_cast<std::size_t>(line)] = x;
            _lineWidths.push_back(0.0f);
            ++line, x = 0.0f, lineStart = i + 1, lastSpace = std::u32string::npos;
            continue;
        }
        // The first character of a line has no left neighbour to kern against.
        const char32_t previous = i > lineStart ? chars[i - 1] : 0;
        const float advance = (size.Kerning(previous, c) + size.GetGlyph(c).advance) * toLocal;
        // Spaces never cause a break, so they may hang over the edge. A word with no space before
        // it on its line is not split and runs past the width.
        if (_wrap && c != ' ' && x + advance > maxWidth && lastSpace != std::u32string::npos) {
            // Move the word after the last space to a new line and lay it out again.
            _lineWidths[static_cast<std::size_t>(line)] = pens[lastSpace].x;
            _lineWidths.push_back(0.0f);
            ++line, x = 0.0f, lineStart = lastSpace + 1;
            // The loop's increment continues at the word's first character, and the pens already
            // written for the word are overwritten.
            i = lastSpace;
            // Forgetting the space ensures progress: a word wider than the rectangle cannot send
            // the loop back a second time.
            lastSpace = std::u32string::npos;
            continue;
        }
        if (c == ' ') lastSpace = i;
        x += size.Kerning(previous, c) * toLocal;
        pens[i] = {x, line};
        x += size.GetGlyph(c).advance * toLocal;
    }
    _lineWidths[static_cast<std::size_t>(line)] = x;

    // Pass 2: place lines by alignment.
    const int column = static_cast<int>(_alignment) % 3;
    const int row = static_cast<int>(_alignment) / 3;
    const float lineHeight = size.LineHeight() * toLocal;
    const float totalHeight = lineHeight * static_cast<float>(_lineWidths.size());
    float top = rect.max.y;
    // In a rectangle 100 high, text 40 high starts 30 below the top. Text that is too tall sticks
    // out equally at both ends.
    if (row == 1) top = rect.max.y - (rect.Size().y - totalHeight) * 0.5f;
    if (row == 2) top = rect.min.y + totalHeight;
    _glyphs.clear();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == '\n' || c == ' ') continue;
        const Glyph& glyph = size.GetGlyph(c);
        if (glyph.size.x <= 0.0f || glyph.size.y <= 0.0f) continue;
        const float lineWidth = _lineWidths[static_cast<std::size_t>(pens[i].line)];
        float left = rect.min.x;
        if (column == 1) left = rect.min.x + (rect.Size().x - lineWidth) * 0.5f;
        if (column == 2) left = rect.max.x - lineWidth;
        // y grows upwards: the first baseline lies one ascender below the top, and each further
        // line one line height lower.
        const float baseline =
            top - size.Ascender() * toLocal - lineHeight * static_cast<float>(pens[i].line);
        const glm::vec2 bearing = glyph.bearing * toLocal;
        const glm::vec2 extent = glyph.size * toLocal;
        const glm::vec2 upperLeft{left + pens[i].x + bearing.x, baseline + bearing.y};
        _glyphs.push_back({{upperLeft.x, upperLeft.y - extent.y},
                           {upperLeft.x + extent.x, upperLeft.y},
                           glyph.uvMin,
                           glyph.uvMax,
                           _parsed.colors[i],
                           c});
    }
}

void Text::Populate(Batch2D& list) const {
    if (!Enabled()) return;
    // This must be the size Rebuild used, since the stored texture coordinates belong to that
    // atlas.
    const Texture2D* atlas = &_font->AtSize(_rasterPixels).Atlas();
    const float alpha = EffectiveAlpha();
    for (const PlacedGlyph& g : _glyphs) {
        const glm::vec2 corners[4] = {LocalToScreen(g.min), LocalToScreen({g.max.x, g.min.y}),
                                      LocalToScreen(g.max), LocalToScreen({g.min.x, g.max.y})};
        // Atlas rows run downwards: the glyph's bottom is uvMax.y.
        const glm::vec2 uvs[4] = {
            {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMin.x, g.uvMin.y}};
        // Tint and alpha are applied while drawing, so a fade needs no new layout.
        glm::vec4 color = g.color * _tint;
        color.a *= alpha;
        list.AddQuad(corners, uvs, color, atlas);
    }
}

}  // namespace engine
