/*
 * Tests the way from a UTF-8 string to placed glyph quads: decoding, line breaking, alignment and
 * colour tags. The layout tests take their expected positions from the metrics of the font itself,
 * scaled to the text size, so they do not depend on fixed pixel numbers. One TextLayout and one
 * quad vector serve all calls in a test, and each Layout call replaces the earlier result.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "HostTestSupport.h"
#include "engine/host/FontAtlas.h"
#include "engine/host/TextLayout.h"

namespace {

using engine::FontAtlas;
using engine::GlyphQuad;
using engine::TextAnchor;
using engine::TextLayout;
using engine::Vector2;

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    std::vector<char32_t> out;
    // One character each of one, two, three and four bytes.
    engine::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", out);
    EXPECT_EQ(out, (std::vector<char32_t>{U'A', U'é', U'€', 0x1F600}));
    engine::DecodeUtf8("\xC3", out);  // cut short
    EXPECT_EQ(out, (std::vector<char32_t>{0xFFFD}));
    // Neither byte can start a character, so each becomes its own replacement, and decoding goes
    // on at the exclamation mark.
    engine::DecodeUtf8("\xC0\xAF!", out);  // overlong slash
    EXPECT_EQ(out, (std::vector<char32_t>{0xFFFD, 0xFFFD, U'!'}));
    engine::DecodeUtf8("\xED\xA0\x80", out);  // a surrogate
    // The three bytes would spell U+D800. They are refused one by one, which gives three
    // replacements.
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], 0xFFFD);
}

class LayoutTest : public host_test::FontTest {
  protected:
    // Glyph metrics are in pixels at the atlas's pixelHeight, so size / pixelHeight scales them.
    // Find's result is used unchecked: c must be in the font.
    float Advance(char32_t c, float size) const {
        return font->Find(c)->advance * size / font->pixelHeight();
    }
    // A plain sum of advances without kerning, which the layout's own width has to match.
    float Width(std::u32string_view s, float size) const {
        float w = 0;
        for (char32_t c : s) w += Advance(c, size);
        return w;
    }
    TextLayout layout;
    std::vector<GlyphQuad> quads;
};

TEST_F(LayoutTest, WrapsAtTheLastSpaceThatFits) {
    const float size = 20.0f;
    // The extra pixel keeps rounding from pushing "stop" onto the next line, yet leaves no room
    // for "ahead".
    const float box = Width(U"Bus stop", size) + 1.0f;
    layout.Layout(*font, "Bus stop ahead", size, TextAnchor::UpperLeft, {box, 200}, quads);
    EXPECT_EQ(layout.lineCount(), 2);
    // 14 characters less 2 spaces make 12 quads. "Busstop" fills quads 0 to 6, so quad 7 is the
    // "a" of "ahead".
    EXPECT_EQ(quads.size(), 12u);  // spaces draw nothing
    EXPECT_NEAR(layout.width(), Width(U"Bus stop", size), 1e-3f);
    // The second line starts at the left edge, one line lower.
    const float lineHeight = font->lineHeight() * size / font->pixelHeight();
    // Quad edges include each glyph's own offset from the pen. Taking out the difference between
    // "a" and "B" leaves the line starts to compare; the vertical check below does the same with
    // top.
    EXPECT_NEAR(quads[7].position.xMin(),
                quads[0].position.xMin() +
                    (font->Find(U'a')->left - font->Find(U'B')->left) * size / font->pixelHeight(),
                1e-3f);
    EXPECT_NEAR(
        quads[0].position.yMax() - quads[7].position.yMax(),
        lineHeight + (font->Find(U'B')->top - font->Find(U'a')->top) * size / font->pixelHeight(),
        1e-3f);
}

TEST_F(LayoutTest, NewlinesBreakAndAWordWiderThanTheBoxBreaksBetweenLetters) {
    layout.Layout(*font, "one\ntwo", 20.0f, TextAnchor::UpperLeft, {500, 100}, quads);
    EXPECT_EQ(layout.lineCount(), 2);
    layout.Layout(*font, "Timetable", 20.0f, TextAnchor::UpperLeft,
                  {Width(U"Time", 20.0f) + 0.5f, 100}, quads);
    // No letter is lost in a forced break: 4 + 4 + 1 = 9 quads.
    EXPECT_EQ(layout.lineCount(), 3);  // "Time", "tabl", "e"
    EXPECT_EQ(quads.size(), 9u);
    // Without a width nothing wraps.
    layout.Layout(*font, "a long line that never wraps", 20.0f, TextAnchor::UpperLeft, {0, 100},
                  quads);
    EXPECT_EQ(layout.lineCount(), 1);
}

TEST_F(LayoutTest, AlignmentPlacesTheBlockAndEachLine) {
    const float size = 30.0f;
    const Vector2 box{400, 300};
    const float width = Width(U"Go", size);
    const float lineHeight = font->lineHeight() * size / font->pixelHeight();
    const float ascent = font->ascent() * size / font->pixelHeight();
    const float left = font->Find(U'G')->left * size / font->pixelHeight();
    const float top = font->Find(U'G')->top * size / font->pixelHeight();
    // With y counted upwards, the baseline lies one ascent below the top of the block. That top is
    // box.y for upper, (box.y + lineHeight) / 2 for middle and lineHeight for lower anchors.
    const struct {
        TextAnchor anchor;
        float penX;      ///< where the line starts
        float baseline;  ///< of its only line
    } cases[] = {
        {TextAnchor::UpperLeft, 0, box.y - ascent},
        {TextAnchor::UpperCenter, (box.x - width) / 2, box.y - ascent},
        {TextAnchor::MiddleRight, box.x - width, (box.y + lineHeight) / 2 - ascent},
        {TextAnchor::LowerCenter, (box.x - width) / 2, lineHeight - ascent},
    };
    for (const auto& c : cases) {
        layout.Layout(*font, "Go", size, c.anchor, box, quads);
        ASSERT_EQ(quads.size(), 2u);
        EXPECT_NEAR(quads[0].position.xMin(), c.penX + left, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(quads[0].position.yMax(), c.baseline + top, 1e-3f)
            << static_cast<int>(c.anchor);
    }
}

TEST_F(LayoutTest, NothingToDrawGivesNoQuads) {
    // Leftover entries show that Layout empties the vector even when it has nothing to draw.
    quads.resize(3);
    layout.Layout(*font, "", 20.0f, TextAnchor::UpperLeft, {100, 100}, quads);
    EXPECT_TRUE(quads.empty());
    layout.Layout(*font, "x", 0.0f, TextAnchor::UpperLeft, {100, 100}, quads);
    EXPECT_TRUE(quads.empty());
    // A default-made atlas holds no font, and the layout must cope with that.
    layout.Layout(FontAtlas(), "x", 20.0f, TextAnchor::UpperLeft, {100, 100}, quads);
    EXPECT_TRUE(quads.empty());
    layout.Layout(*font, "   ", 20.0f, TextAnchor::UpperLeft, {100, 100}, quads);
    EXPECT_TRUE(quads.empty());
}

}  // namespace

namespace {

TEST_F(LayoutTest, ColourTagsColourTheirGlyphsAndOtherTagsAreDropped) {
    layout.Layout(*font, "<b>A</b><color=red>B<color=#0000FF80>C</color>D</color><size=30>E</size>",
                  20, TextAnchor::UpperLeft, {0, 0}, quads);
    // Only the letters A to E become quads; the tags take up no room.
    ASSERT_EQ(quads.size(), 5u);
    EXPECT_FALSE(quads[0].tinted);
    EXPECT_TRUE(quads[1].tinted);
    EXPECT_EQ(quads[1].color.r, 255);
    EXPECT_EQ(quads[2].color.b, 255);
    // The last two hex digits are the alpha: 0x80 is 128.
    EXPECT_EQ(quads[2].color.a, 128);
    EXPECT_EQ(quads[3].color.r, 255);  // the inner tag closed, the outer one holds
    EXPECT_FALSE(quads[4].tinted);
    // The size tag is dropped along with its effect, so E is measured at 20 like the rest.
    EXPECT_NEAR(layout.width(), Width(U"ABCDE", 20), 1e-3f);

    // What does not parse is text: a bad colour, an unknown tag, an unclosed bracket, and a
    // closing tag without an opening one is simply dropped.
    layout.Layout(*font, "<color=nope>x</color><u>y<z", 20, TextAnchor::UpperLeft, {0, 0}, quads);
    // The expected text lacks only the stray closing tag. It has no spaces, so its length equals
    // the number of quads.
    EXPECT_EQ(quads.size(), std::u32string_view(U"<color=nope>x<u>y<z").size());
    EXPECT_FALSE(quads[0].tinted);
}

TEST(TagColor, ParsesNamesAndHexAndRefusesTheRest) {
    // Six digits get an alpha of 255, while eight bring their own: 0x40 is 64. Quotes around a
    // name are accepted, but names must be lower case, and a wrong digit count or a non-hex digit
    // is refused.
    const struct {
        const char* text;
        bool ok;
        engine::Color32 color;
    } cases[] = {
        {"red", true, {255, 0, 0, 255}},
        {"#102030", true, {16, 32, 48, 255}},
        {"#10203040", true, {16, 32, 48, 64}},
        {"\"yellow\"", true, {255, 255, 0, 255}},
        {"#12345", false, {}},
        {"#gg0000", false, {}},
        {"Red", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = engine::ParseTagColor(c.text);
        // Has to stop the test on a mismatch, because the lines below read the parsed value.
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(parsed->r, c.color.r) << c.text;
        EXPECT_EQ(parsed->g, c.color.g) << c.text;
        EXPECT_EQ(parsed->b, c.color.b) << c.text;
        EXPECT_EQ(parsed->a, c.color.a) << c.text;
    }
}

}  // namespace
