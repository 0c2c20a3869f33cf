/*
 * Checks the font atlas on the installed default font: glyph metrics, pixel coverage, the fallback
 * glyph and the log lines for files that cannot be used. The fixture skips a test when that font
 * is absent, so the bodies use font without a null check. Tests of failing loads build their own
 * atlas and leave the shared one untouched.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HostTestSupport.h"
#include "ScopedTempDir.h"
#include "engine/host/FontAtlas.h"

namespace {

using engine::FontAtlas;
using engine::Vector2;
using FontTest = host_test::FontTest;

TEST_F(FontTest, AtlasHoldsLatinGlyphsWithCoverageAndAWhiteTexel) {
    EXPECT_GE(font->glyphCount(), 190);
    EXPECT_GT(font->ascent(), 0.0f);
    EXPECT_LT(font->descent(), 0.0f);
    // The descent is negative, so subtracting it adds the part below the baseline to the height.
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
    // A space has an empty box, so only its advance moves the pen.
    EXPECT_EQ(font->Find(U' ')->right - font->Find(U' ')->left, 0.0f);

    const Vector2 white = font->whiteUv();
    const int x = static_cast<int>(white.x * font->width()),
              y = static_cast<int>(white.y * font->height());
    // Pixels are stored row by row, one byte each, hence y * width + x.
    EXPECT_EQ(font->pixels()[static_cast<size_t>(y * font->width() + x)], 255);
}

TEST_F(FontTest, MissingGlyphsReadAsTheReplacement) {
    const engine::FontGlyph* question = font->Find(U'?');
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(font->Find(U'\x4E2D'), question);  // no CJK in the atlas
    EXPECT_EQ(font->Find(0x1F600), question);
    // An atlas without a font has no question mark to fall back on, so the result is null.
    EXPECT_EQ(FontAtlas().Find(U'A'), nullptr);
}

TEST_F(FontTest, UnreadableOrForeignFilesAreErrors) {
    FontAtlas atlas;
    EXPECT_FALSE(atlas.LoadFile("/nonexistent/font.ttf"));
    EXPECT_TRUE(
        log.Contains("Font '/nonexistent/font.ttf' could not be read; texts are not drawn"));

    const testing_support::ScopedTempDir dir("busgame-font");
    const std::string path = dir.File("not_a_font.ttf");
    std::ofstream(path) << "this is plain text, not a font";
    EXPECT_FALSE(atlas.LoadFile(path));
    EXPECT_TRUE(log.Contains("Font '" + path + "' is no TrueType font; texts are not drawn"));
    EXPECT_FALSE(atlas.loaded());
    // Far too short to hold a font's tables, so Load has to refuse it.
    const unsigned char tiny[] = {0, 1, 0, 0};
    EXPECT_FALSE(atlas.Load(tiny));
}

}  // namespace
