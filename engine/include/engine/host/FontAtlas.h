#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

/// One glyph as packed into the atlas. Positions are pixels at the atlas's size, from the pen
/// on the baseline with y up; texture coordinates run from the atlas's top-left corner.
struct FontGlyph {
    char32_t codepoint = 0;
    float left = 0, bottom = 0, right = 0, top = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  ///< (u0, v0) is the glyph's top-left texel corner
    float advance = 0;                     ///< px to the next pen position
};

/// A font's Latin glyphs rasterised once into one 8-bit coverage texture, so every text on
/// screen is drawn from a single texture. A white block in its top-left corner lets solid
/// quads be drawn from the same texture.
class FontAtlas {
  public:
    /// The font the UI uses when a text names none.
    static constexpr const char* kDefaultFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Reads a TrueType file and packs its glyphs at `pixelHeight` (ascent to descent). False,
    /// with an error line, when the file cannot be read or is no font.
    bool LoadFile(const std::string& path, float pixelHeight = 40.0f);
    bool Load(std::span<const unsigned char> ttf, float pixelHeight = 40.0f);
    bool loaded() const { return !glyphs_.empty(); }

    int width() const { return width_; }
    int height() const { return height_; }
    /// Coverage, row by row from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// The texture coordinate of a fully covered texel.
    Vector2 whiteUv() const { return whiteUv_; }

    float pixelHeight() const { return pixelHeight_; }
    float ascent() const { return ascent_; }    ///< px above the baseline
    float descent() const { return descent_; }  ///< px below the baseline, negative
    float lineGap() const { return lineGap_; }  ///< px
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    /// The glyph of a code point, or the replacement glyph ('?') for one the atlas lacks; null
    /// only before a successful load.
    const FontGlyph* Find(char32_t codepoint) const;
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

  private:
    std::vector<FontGlyph> glyphs_;  ///< by code point
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    Vector2 whiteUv_;
    float pixelHeight_ = 0, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    const FontGlyph* replacement_ = nullptr;
};

}  // namespace engine
