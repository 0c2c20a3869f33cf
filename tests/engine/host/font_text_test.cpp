/*
 * Covers the way from a string to glyph quads: the atlas that supplies the metrics, the UTF-8
 * decoder, and the layout that breaks, aligns and scales lines. FontTest provides the loaded
 * default font, and LayoutTest adds helpers that work out expected widths from the same glyph
 * metrics, so no number depends on a certain font version. The decoder tests need no font and run
 * without a fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "TestWorld.h"
#include "engine/host/FontAtlas.h"
#include "engine/host/TextLayout.h"

namespace {

using engine::FontAtlas;
using engine::GlyphQuad;
using engine::TextAnchor;
using engine::TextLayout;
using engine::Vector2;

class FontTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        font = host_test::DefaultFont();
        // A skip in SetUp keeps the test body from running, so the bodies can use font without a
        // null check.
        if (!font) GTEST_SKIP() << "no " << FontAtlas::kDefaultFontPath;
    }
    /// Summed coverage under a glyph's texture rect.
    long Coverage(const engine::FontGlyph& g) const {
        long sum = 0;
        // Texture coordinates run from 0 to 1, so multiplying by the atlas size gives texels. The
        // right and bottom edges are excluded, and an empty box sums to 0.
        const int x0 = static_cast<int>(g.u0 * font->width()),
                  x1 = static_cast<int>(g.u1 * font->width());
        const int y0 = static_cast<int>(g.v0 * font->height()),
                  y1 = static_cast<int>(g.v1 * font->height());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                sum += font->pixels()[static_cast<size_t>(y * font->width() + x)];
        return sum;
    }
    const FontAtlas* font = nullptr;
};

TEST_F(FontTest, AtlasHoldsLatinGlyphsWithCoverageAndAWhiteTexel) {
    EXPECT_GE(font->glyphCount(), 190);
    EXPECT_GT(font->ascent(), 0.0f);
    EXPECT_LT(font->descent(), 0.0f);
    // The descent is negative, so the difference is the full height from the lowest to the highest
    // point of the font.
    EXPECT_NEAR(font->ascent() - font->descent(), font->pixelHeight(), 0.5f);
    for (char32_t c : {U'A', U'g', U'0', U'é', U'€', U'…'}) {
        const engine::FontGlyph* g = font->Find(c);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->codepoint, c);
        EXPECT_GT(g->advance, 0.0f);
        EXPECT_GT(g->right, g->left);
        EXPECT_GT(g->top, g->bottom);
        EXPECT_GT(Coverage(*g), 0);
    }
    // A descender reaches below the baseline, a capital does not.
    EXPECT_LT(font->Find(U'g')->bottom, 0.0f);
    EXPECT_GT(font->Find(U'A')->bottom, -1.0f);
    // A space has an advance but an empty box, which is why the layout can leave out its quad.
    EXPECT_EQ(font->Find(U' ')->right - font->Find(U' ')->left, 0.0f);

    const Vector2 white = font->whiteUv();
    const int x = static_cast<int>(white.x * font->width()),
              y = static_cast<int>(white.y * font->height());
    EXPECT_EQ(font->pixels()[static_cast<size_t>(y * font->width() + x)], 255);
}

TEST_F(FontTest, MissingGlyphsReadAsTheReplacement) {
    const engine::FontGlyph* question = font->Find(U'?');
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(font->Find(U'\x4E2D'), question);  // no CJK in the atlas
    EXPECT_EQ(font->Find(0x1F600), question);
    // The fallback is itself a glyph of the atlas, so an atlas with nothing loaded gives null.
    EXPECT_EQ(FontAtlas().Find(U'A'), nullptr);
}

TEST_F(FontTest, UnreadableOrForeignFilesAreErrors) {
    FontAtlas atlas;
    EXPECT_FALSE(atlas.LoadFile("/nonexistent/font.ttf"));
    EXPECT_TRUE(
        log.Contains("Font '/nonexistent/font.ttf' could not be read; texts are not drawn"));

    const auto path = std::filesystem::path(testing::TempDir()) / "not_a_font.ttf";
    std::ofstream(path) << "this is plain text, not a font";
    EXPECT_FALSE(atlas.LoadFile(path.string()));
    EXPECT_TRUE(
        log.Contains("Font '" + path.string() + "' is no TrueType font; texts are not drawn"));
    EXPECT_FALSE(atlas.loaded());
    const unsigned char tiny[] = {0, 1, 0, 0};
    EXPECT_FALSE(atlas.Load(tiny));
    // The temporary directory is shared with other tests, so the file is removed by hand.
    std::filesystem::remove(path);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    std::vector<char32_t> out;
    // One character for each encoded length, from one byte to four.
    engine::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", out);
    EXPECT_EQ(out, (std::vector<char32_t>{U'A', U'é', U'€', 0x1F600}));
    // The size of 1 expected below also shows that each call replaces the content of out and does
    // not append to it.
    engine::DecodeUtf8("\xC3", out);  // cut short
    EXPECT_EQ(out, (std::vector<char32_t>{0xFFFD}));
    // Decoded naively, C0 AF would give 2F, the slash. Each of the two bytes becomes its own
    // replacement character, and the valid byte after them is kept.
    engine::DecodeUtf8("\xC0\xAF!", out);  // overlong slash
    EXPECT_EQ(out, (std::vector<char32_t>{0xFFFD, 0xFFFD, U'!'}));
    // These three bytes would decode to D800, which is no character on its own, so each byte is
    // replaced separately.
    engine::DecodeUtf8("\xED\xA0\x80", out);  // a surrogate
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], 0xFFFD);
}

class LayoutTest : public FontTest {
  protected:
    // Glyph metrics are measured at the atlas's pixel height, so they scale by size / pixelHeight:
    // at size 20 with a pixel height of 40, an advance of 12 becomes 6.
    float Advance(char32_t c, float size) const {
        return font->Find(c)->advance * size / font->pixelHeight();
    }
    // A plain sum of advances, without kerning, which is also what the layout is expected to
    // produce.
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
    // The extra unit keeps rounding from pushing "Bus stop" over the limit, while "ahead" still
    // has no room.
    const float box = Width(U"Bus stop", size) + 1.0f;
    layout.Layout(*font, "Bus stop ahead", size, TextAnchor::UpperLeft, {box, 200}, quads);
    EXPECT_EQ(layout.lineCount(), 2);
    // Seven letters on the first line and five on the second, so quads[7] is the "a" of "ahead".
    EXPECT_EQ(quads.size(), 12u);  // spaces draw nothing
    // The space at which the line breaks does not count towards the width.
    EXPECT_NEAR(layout.width(), Width(U"Bus stop", size), 1e-3f);
    // The second line starts at the left edge, one line lower.
    const float lineHeight = font->lineHeight() * size / font->pixelHeight();
    // A quad starts at its glyph's left bearing and not at the pen, so the difference between the
    // bearings of "a" and "B" has to be added.
    EXPECT_NEAR(quads[7].position.xMin(),
                quads[0].position.xMin() +
                    (font->Find(U'a')->left - font->Find(U'B')->left) * size / font->pixelHeight(),
                1e-3f);
    // y grows upwards, so the lower line has the smaller yMax; the two letters also differ in
    // height, which the second term makes up for.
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
    // Baselines are measured up from the bottom of the box. With a line height of 36 and an ascent
    // of 28 in a box 300 high, they are 272 for upper, (300 + 36) / 2 - 28 = 140 for middle and 36
    // - 28 = 8 for lower.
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
        // The anchor's number is printed on failure because all cases share these lines.
        EXPECT_NEAR(quads[0].position.xMin(), c.penX + left, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(quads[0].position.yMax(), c.baseline + top, 1e-3f)
            << static_cast<int>(c.anchor);
    }
}

TEST_F(LayoutTest, NothingToDrawGivesNoQuads) {
    // Left-over quads have to be cleared even when the layout has nothing to do, or old text would
    // stay in the list.
    quads.resize(3);
    layout.Layout(*font, "", 20.0f, TextAnchor::UpperLeft, {100, 100}, quads);
    EXPECT_TRUE(quads.empty());
    layout.Layout(*font, "x", 0.0f, TextAnchor::UpperLeft, {100, 100}, quads);
    EXPECT_TRUE(quads.empty());
    // An atlas without a font has no glyphs at all, not even the replacement.
    layout.Layout(FontAtlas(), "x", 20.0f, TextAnchor::UpperLeft, {100, 100}, quads);
    EXPECT_TRUE(quads.empty());
    layout.Layout(*font, "   ", 20.0f, TextAnchor::UpperLeft, {100, 100}, quads);
    EXPECT_TRUE(quads.empty());
}

}  // namespace
