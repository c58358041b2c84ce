/*
 * Checks text from markup to placed glyphs, using the engine's real font. The rich text cases call
 * the parser alone and compare characters and colours. The fixture cases set up a label on a
 * canvas, lay it out and read the glyph positions, computing the expected ones from the font's own
 * metrics. A last case covers a font file that does not exist.
 */
#include "Engine/Core/Errors.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ParseRichText;
using engine::Text;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kYellow{1, 1, 0, 1};

TEST(RichText, ColourTagsColourTheirCharactersAndNothingElse) {
    // One input with the characters that remain visible and one colour for each of them. Markup
    // that is not accepted stays visible, so its characters need colours too: "a</color>" shows
    // nine.
    struct Case {
        std::string input;
        std::u32string shown;
        std::vector<glm::vec4> colors;
    };
    // The hex alpha 80 is 128 of 255, about 0.502 and not exactly one half.
    const glm::vec4 blueHalf{0, 0, 1, 128.0f / 255.0f};
    const std::vector<Case> cases = {
        {"plain", U"plain", std::vector<glm::vec4>(5, kWhite)},
        {"a<color=#ff0000>b</color>c", U"abc", {kWhite, kRed, kWhite}},
        {"<color=yellow>+5</color>", U"+5", {kYellow, kYellow}},
        {"<color=#0000FF80>x</color>", U"x", {blueHalf}},
        {"<color=red>a<color=yellow>b</color>c</color>", U"abc", {kRed, kYellow, kRed}},  // nesting
        {"<color=red>open", U"open", std::vector<glm::vec4>(4, kRed)},                    // never closed
        {"a</color>", U"a</color>", std::vector<glm::vec4>(9, kWhite)},                   // stray close
        {"<color=#12345>x", U"<color=#12345>x", std::vector<glm::vec4>(15, kWhite)},      // bad hex
        {"<color=puce>x", U"<color=puce>x", std::vector<glm::vec4>(13, kWhite)},          // unknown name
        {"<b>x</b>", U"<b>x</b>", std::vector<glm::vec4>(8, kWhite)},                     // not a colour tag
        {"<color=red", U"<color=red", std::vector<glm::vec4>(10, kWhite)},                // unterminated
        {"\xc3\xa9<color=red>\xe2\x82\xac", U"\u00e9\u20ac", {kWhite, kRed}},             // UTF-8
    };
    for (const Case& c : cases) {
        const engine::RichText parsed = ParseRichText(c.input, kWhite);
        EXPECT_EQ(parsed.characters, c.shown) << c.input;
        EXPECT_EQ(parsed.colors, c.colors) << c.input;
    }
    // A tag keeps the label's own transparency.
    EXPECT_EQ(ParseRichText("<color=red>x", {1, 1, 1, 0.5f}).colors[0], glm::vec4(1, 0, 0, 0.5f));
}

// With zero anchors and pivot and a constant pixel scale, the label covers 0 to 400 across and 0
// to 100 up. The canvas is declared before the label because the label is created in it and is
// just a reference.
class TextTest : public ::testing::Test {
protected:
    TextTest() {
        canvas.SetScaleMode(engine::Canvas::ScaleMode::ConstantPixelSize);
        label.SetAnchors({0, 0}, {0, 0});
        label.SetPivot({0, 0});
        label.SetSizeDelta({400, 100});
        label.SetFontSize(20);
    }
    // Glyph positions come from the layout, so tests call this after changing the label and before
    // reading Glyphs().
    void Layout() { canvas.LayoutFor({1280, 720}); }

    engine::Canvas canvas;
    Text& label = canvas.AddChild<Text>("label");
};

TEST_F(TextTest, MeasuresWithTheRealFontMetrics) {
    engine::Font& font = label.GetFont();
    engine::SizedFont& size = font.AtSize(20);
    float expected = 0.0f;
    char32_t previous = 0;
    // Adds each letter's advance and its kerning with the letter before. The first letter is
    // paired with 0, meaning no predecessor.
    for (char32_t c : std::u32string(U"Hello")) {
        expected += size.Kerning(previous, c) + size.GetGlyph(c).advance;
        previous = c;
    }
    const glm::vec2 measured = font.Measure("Hello", 20);
    EXPECT_FLOAT_EQ(measured.x, expected);
    // DejaVu Sans at 20 px: "Hello" is a bit over 50 px wide and a line about 23 px tall.
    EXPECT_GT(measured.x, 45.0f);
    EXPECT_LT(measured.x, 60.0f);
    // The sum above would agree with itself for any font; these fixed bounds also catch a wrong
    // font or size.
    EXPECT_NEAR(size.LineHeight(), 23.3f, 1.0f);
    EXPECT_FLOAT_EQ(font.Measure("Hello\nHello", 20).y, 2.0f * size.LineHeight());

    label.SetText("<color=red>Hello</color>");
    EXPECT_FLOAT_EQ(label.PreferredSize().x, expected) << "tags take no room";
}

TEST_F(TextTest, AlignsLinesInsideTheRectangle) {
    label.SetText("Hi");
    const float width = label.GetFont().Measure("Hi", 20).x;
    struct Case {
        Text::Alignment alignment;
        float left;  // where the first glyph's pen starts
    };
    // The free space goes right, is halved, or goes left: a 20 wide text would start at 0, 190 or
    // 380.
    for (const Case& c : std::vector<Case>{{Text::Alignment::UpperLeft, 0.0f},
                                           {Text::Alignment::MiddleCenter, (400.0f - width) / 2.0f},
                                           {Text::Alignment::LowerRight, 400.0f - width}}) {
        label.SetAlignment(c.alignment);
        Layout();
        ASSERT_EQ(label.Glyphs().size(), 2u);
        const auto& h = label.Glyphs()[0];
        // A glyph's left edge is the pen position plus its bearing, so a pen at 190 with bearing 2
        // draws from 192. Subtracting the bearing gives back the pen.
        const float bearing = label.GetFont().AtSize(20).GetGlyph('H').bearing.x;
        EXPECT_NEAR(h.min.x - bearing, c.left, 1e-3f) << static_cast<int>(c.alignment);
    }
    label.SetAlignment(Text::Alignment::UpperLeft);
    Layout();
    // y grows upwards, so the top edge is at 100 and the H must end within 20 units below it.
    EXPECT_LE(label.Glyphs()[0].max.y, 100.0f);
    EXPECT_GT(label.Glyphs()[0].max.y, 80.0f) << "upper alignment hugs the top";
}

TEST_F(TextTest, WrapsAtSpacesAndKeepsTagColoursPerGlyph) {
    // 60 units hold one word but not two with a space, so each word gets its own line.
    label.SetSizeDelta({60, 100});
    label.SetWordWrap(true);
    label.SetText("aaa <color=#ff0000>aaa</color> aaa");
    Layout();
    // Spaces produce no glyphs: three words of three letters give nine, and the words start at 0,
    // 3 and 6.
    ASSERT_EQ(label.Glyphs().size(), 9u);
    const auto& a = label.Glyphs()[0];
    const auto& b = label.Glyphs()[3];
    const auto& c = label.Glyphs()[6];
    EXPECT_EQ(a.color, kWhite);
    EXPECT_EQ(b.color, kRed);
    EXPECT_EQ(c.color, kWhite);
    const float line = label.GetFont().AtSize(20).LineHeight();
    // The same letter is compared on both lines, so the difference in height is purely the line
    // step.
    EXPECT_NEAR(a.max.y - b.max.y, line, 1e-3f) << "the second word moved to the second line";
    EXPECT_NEAR(b.max.y - c.max.y, line, 1e-3f) << "the third word to the third";
    EXPECT_FLOAT_EQ(a.min.x, b.min.x) << "every line starts at the left edge";

    label.SetWordWrap(false);
    Layout();
    EXPECT_FLOAT_EQ(label.Glyphs()[0].max.y, label.Glyphs()[8].max.y) << "one line without wrapping";
}

TEST(Font, MissingFileIsAnErrorNamingIt) {
    // Uses try and catch because the message is examined as well as the type.
    try {
        engine::Font::Load("/no/such/font.ttf");
        FAIL() << "no error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/font.ttf"), std::string::npos);
    }
}

}  // namespace
