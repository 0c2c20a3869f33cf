/*
 * Draws a fixed set of characters from a TrueType font into one coverage texture and records the
 * quad, texture coordinates and advance of each. LoadFile reads the bytes and passes them to Load,
 * which packs the glyphs with stb_truetype below a few fully covered rows, converts the results
 * and sorts them by code point. Find searches that sorted table and answers with the question mark
 * for characters outside the set, so it needs a successful Load first.
 */
#include "engine/host/FontAtlas.h"

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr int kWhiteRows = 4;  ///< rows above the glyphs kept fully covered
constexpr int kOversample = 2;

struct Range {
    char32_t first;
    int count;
};
// Printable ASCII, Latin-1, and the punctuation and symbols menus tend to use.
constexpr std::array<Range, 9> kRanges = {{
    {0x20, 95},
    {0xA0, 96},
    {0x2013, 2},  // en and em dash
    {0x2018, 2},  // single quotes
    {0x201C, 2},  // double quotes
    {0x2022, 1},  // bullet
    {0x2026, 1},  // ellipsis
    {0x20AC, 1},  // euro sign
    {0x2190, 4},  // arrows
}};

// The ranges above give 95 + 96 + 2 + 2 + 2 + 1 + 1 + 1 + 4 = 204.
int GlyphTotal() {
    int total = 0;
    for (const Range& r : kRanges) total += r.count;
    return total;
}

}  // namespace

bool FontAtlas::LoadFile(const std::string& path, float pixelHeight) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogError("Font '" + path + "' could not be read; texts are not drawn");
        return false;
    }
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (!Load(data, pixelHeight)) {
        Debug::LogError("Font '" + path + "' is no TrueType font; texts are not drawn");
        return false;
    }
    return true;
}

bool FontAtlas::Load(std::span<const unsigned char> ttf, float pixelHeight) {
    // Pointers that Find returned earlier end here, replacement_ among them. If loading fails
    // after this, the table stays empty and Find returns null.
    glyphs_.clear();
    replacement_ = nullptr;
    stbtt_fontinfo info;
    // stb_truetype trusts the offset table; a buffer too short for it is refused here first.
    if (ttf.size() < 12 || stbtt_GetNumberOfFonts(ttf.data()) < 1 ||
        !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
        return false;
    // Written as a negation so that NaN, which fails both comparisons, is caught too. A value out
    // of range is not clamped: 300 becomes 40, not 256.
    if (!(pixelHeight >= 4.0f && pixelHeight <= 256.0f)) pixelHeight = 40.0f;

    const int total = GlyphTotal();
    std::vector<stbtt_packedchar> packed(static_cast<size_t>(total));
    std::vector<stbtt_pack_range> ranges;
    int offset = 0;
    for (const Range& r : kRanges) {
        stbtt_pack_range range{};
        range.font_size = pixelHeight;
        range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
        range.num_chars = r.count;
        // Points into `packed`, which therefore has its full size from the start and must not be
        // resized. The first three ranges begin at 0, 95 and 191.
        range.chardata_for_range = packed.data() + offset;
        ranges.push_back(range);
        offset += r.count;
    }

    // Grow the texture until everything fits; 40 px glyphs fit in 1024 × 512.
    for (int side = 512; side <= 4096; side *= 2) {
        // The sizes tried are 1024 × 512, 2048 × 1024, 4096 × 2048 and 8192 × 4096.
        width_ = side * 2;
        height_ = side;
        // Also wipes what a failed smaller attempt has drawn.
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
        stbtt_pack_context pack;
        // The packer gets the area below the white rows: the start moves down by kWhiteRows and
        // the height shrinks by as much, while the stride stays a full row.
        if (!stbtt_PackBegin(&pack, pixels_.data() + kWhiteRows * width_, width_,
                             height_ - kWhiteRows, width_, 1, nullptr))
            return false;
        // Must come before the ranges are packed. Glyphs take twice the texels on each axis, but
        // their offsets and advance stay in unscaled pixels.
        stbtt_PackSetOversampling(&pack, kOversample, kOversample);
        const int ok = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        if (ok) break;
        if (side == 4096) return false;
    }
    std::fill(pixels_.begin(), pixels_.begin() + kWhiteRows * width_, std::uint8_t{255});
    // The centre of texel (1, 1), which has white texels on every side, so filtering cannot blend
    // in a glyph.
    whiteUv_ = {1.5f / static_cast<float>(width_), 1.5f / static_cast<float>(height_)};

    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    pixelHeight_ = pixelHeight;
    // The metrics come in font units; the scale turns them into pixels. Descent is normally
    // negative, as it lies below the baseline.
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(descent) * scale;
    lineGap_ = static_cast<float>(gap) * scale;

    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    glyphs_.reserve(static_cast<size_t>(total));
    offset = 0;
    for (const Range& r : kRanges) {
        for (int i = 0; i < r.count; ++i) {
            const stbtt_packedchar& p = packed[static_cast<size_t>(offset + i)];
            FontGlyph g;
            g.codepoint = r.first + static_cast<char32_t>(i);
            g.left = p.xoff;
            g.right = p.xoff2;
            // The packer's y grows downwards and ours upwards: an offset of -30 becomes a top of
            // 30 above the baseline.
            g.top = -p.yoff;
            g.bottom = -p.yoff2;
            g.u0 = p.x0 / w;
            g.u1 = p.x1 / w;
            // Packed rows count from below the white rows, so these are added back: y0 = 1 in a
            // texture 512 high gives 5 / 512.
            g.v0 = (p.y0 + kWhiteRows) / h;
            g.v1 = (p.y1 + kWhiteRows) / h;
            g.advance = p.xadvance;
            // Packing pads every glyph; a blank one (a space) must not become a quad.
            if (stbtt_IsGlyphEmpty(&info,
                                   stbtt_FindGlyphIndex(&info, static_cast<int>(g.codepoint))))
                g.left = g.right = g.top = g.bottom = 0;
            glyphs_.push_back(g);
        }
        offset += r.count;
    }
    // Find does a binary search and needs this order, even if a range is added to the list out of
    // sequence.
    std::sort(glyphs_.begin(), glyphs_.end(),
              [](const FontGlyph& a, const FontGlyph& b) { return a.codepoint < b.codepoint; });
    // Taken after the sort because it points into glyphs_, which must not change afterwards.
    replacement_ = Find(U'?');
    return true;
}

const FontGlyph* FontAtlas::Find(char32_t codepoint) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                               [](const FontGlyph& g, char32_t c) { return g.codepoint < c; });
    if (it != glyphs_.end() && it->codepoint == codepoint) return &*it;
    return replacement_;
}

}  // namespace engine
