/*
 * Turns UTF-8 text with simple colour tags into positioned glyph quads. Layout decodes the text,
 * strips the tags, breaks lines and then places glyphs, in that order, because tags must be gone
 * before widths are summed. The steps share member buffers: codepoints_ and colors_ run in
 * parallel, and lines_ holds index ranges into both. Positions have their origin at the box's
 * lower left, with y pointing up.
 */
#include "engine/host/TextLayout.h"

#include <algorithm>
#include <array>

#include "engine/host/FontAtlas.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A newline is not counted: BreakLines treats it separately, and the loops that drop spaces must
// not swallow a line break.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Both slot functions rely on TextAnchor listing three anchors per row, upper row first. The value
// 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle.
int HorizontalSlot(TextAnchor a) {
    return static_cast<int>(a) % 3;  // left, centre, right
}
int VerticalSlot(TextAnchor a) {
    return static_cast<int>(a) / 3;  // upper, middle, lower
}

constexpr size_t kLongestTag = 24;  ///< codepoints between '<' and '>', "<color=#rrggbbaa>" fits

struct NamedColor {
    std::string_view name;
    Color32 color;
};
// The array size must match the number of entries. A spare element would have an empty name and
// match an empty colour value.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", {0, 255, 255}},    {"black", {0, 0, 0}},           {"blue", {0, 0, 255}},
    {"brown", {165, 42, 42}},   {"cyan", {0, 255, 255}},        {"darkblue", {0, 0, 160}},
    {"fuchsia", {255, 0, 255}}, {"green", {0, 128, 0}},         {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},  {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},
    {"magenta", {255, 0, 255}}, {"maroon", {128, 0, 0}},        {"navy", {0, 0, 128}},
    {"olive", {128, 128, 0}},   {"orange", {255, 165, 0}},      {"purple", {128, 0, 128}},
    {"red", {255, 0, 0}},       {"silver", {192, 192, 192}},    {"white", {255, 255, 255}},
    {"yellow", {255, 255, 0}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Accepts #rrggbb, #rrggbbaa or a lowercase name from the table, bare or within one pair of
// matching quotes. Anything else gives nullopt, which makes ReadTags leave the tag in the text.
std::optional<Color32> ParseTagColor(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // An even length is also what keeps hex[i + 1] in bounds below.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255 so that six digits mean opaque: "#ff8000" gives 255, 128, 0, 255.
        std::uint8_t channel[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channel[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        return Color32(channel[0], channel[1], channel[2], channel[3]);
    }
    for (const NamedColor& named : kNamedColors)
        if (named.name == value) return named.color;
    return std::nullopt;
}

// Malformed input never stops the decoding: each bad byte yields one replacement character and
// reading resumes at the next byte. The bytes C0 80, an overlong zero, therefore give two
// replacements.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Checked before any continuation byte is read, so a sequence cut off by the end of the
        // text is not read past it.
        bool valid = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) valid = false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (valid && (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            valid = false;
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
}

// Removes tags in place and records one optional colour per remaining codepoint.
// "<color=red>Hi</color>!" becomes "Hi!" with red, red and no colour. Nested colours stack, and
// the innermost wins.
void TextLayout::ReadTags() {
    colors_.clear();
    colorStack_.clear();
    char tag[kLongestTag + 1];
    size_t out = 0;
    for (size_t i = 0; i < codepoints_.size();) {
        const char32_t c = codepoints_[i];
        if (c == U'<') {
            size_t close = i + 1;
            size_t length = 0;
            bool ascii = true;
            // Looks at no more than kLongestTag codepoints, so a lone '<' in long text costs
            // little. Non-ASCII content rules a tag out, since the buffer holds plain chars.
            while (close < codepoints_.size() && close - i <= kLongestTag &&
                   codepoints_[close] != U'>') {
                ascii = ascii && codepoints_[close] < 0x80;
                if (ascii && length < kLongestTag)
                    tag[length++] = static_cast<char>(codepoints_[close]);
                ++close;
            }
            bool known = false;
            if (ascii && close < codepoints_.size() && codepoints_[close] == U'>') {
                const std::string_view t(tag, length);
                if (t.starts_with("color=")) {
                    if (auto color = ParseTagColor(t.substr(6))) {
                        colorStack_.push_back(*color);
                        known = true;
                    }
                } else if (t == "/color") {
                    // A closing tag with nothing open is still removed from the text.
                    if (!colorStack_.empty()) colorStack_.pop_back();
                    known = true;
                } else if (t == "b" || t == "/b" || t == "i" || t == "/i" || t == "/size" ||
                           t.starts_with("size=")) {
                    // Bold, italic and size tags are dropped without changing the glyphs.
                    known = true;
                }
            }
            if (known) {
                i = close + 1;
                continue;
            }
        }
        // An unknown tag stays as text: just its '<' is copied, and the scan goes on right after
        // it, so "<<b>" still finds the inner tag. Writing is in step with or behind reading, so
        // no unread codepoint is overwritten.
        codepoints_[out++] = c;
        colors_.push_back(colorStack_.empty() ? std::nullopt
                                              : std::optional<Color32>(colorStack_.back()));
        ++i;
    }
    codepoints_.resize(out);
}

// Breaks greedily at the last space that fits, or inside a word if the line has none. A maxWidth
// of 0 or less leaves newlines as the sole breaks. With 10 px per glyph and a limit of 50, "abc
// def" overflows at 'e', yields "abc" with width 30 and restarts at 'd'.
void TextLayout::BreakLines(const FontAtlas& font, float scale, float maxWidth) {
    lines_.clear();
    auto advance = [&](char32_t c) {
        const FontGlyph* g = font.Find(c);
        // A missing glyph has no width, which matches Layout skipping it.
        return g ? g->advance * scale : 0.0f;
    };
    // Width of [begin, end) without its trailing spaces.
    auto measure = [&](size_t begin, size_t end) {
        while (end > begin && IsSpace(codepoints_[end - 1])) --end;
        float w = 0;
        for (size_t i = begin; i < end; ++i) w += advance(codepoints_[i]);
        return w;
    };
    size_t begin = 0;
    size_t lastSpace = SIZE_MAX;  ///< the last space of the current line
    float width = 0;
    size_t i = 0;
    while (i < codepoints_.size()) {
        const char32_t c = codepoints_[i];
        if (c == U'\n') {
            lines_.push_back({begin, i, measure(begin, i)});
            begin = i + 1;
            lastSpace = SIZE_MAX;
            width = 0;
            ++i;
            continue;
        }
        const float step = advance(c);
        // Spaces may hang over the edge without a break. The test i > begin leaves at least one
        // codepoint on a line, so a box narrower than a glyph can't loop forever.
        if (maxWidth > 0 && !IsSpace(c) && width + step > maxWidth && i > begin) {
            if (lastSpace != SIZE_MAX) {
                lines_.push_back({begin, lastSpace, measure(begin, lastSpace)});
                begin = lastSpace + 1;
            } else {
                lines_.push_back({begin, i, measure(begin, i)});
                begin = i;
            }
            // Spaces that start the new line are dropped, as the break swallowed them.
            while (begin < codepoints_.size() && IsSpace(codepoints_[begin])) ++begin;
            lastSpace = SIZE_MAX;
            // Goes back to the start of the carried-over word, whose width must be counted again
            // on the new line.
            i = begin;
            width = 0;
            continue;
        }
        if (IsSpace(c)) lastSpace = i;
        width += step;
        ++i;
    }
    // The last line is added even when empty, so "a\n" makes two lines.
    lines_.push_back({begin, codepoints_.size(), measure(begin, codepoints_.size())});
}

void TextLayout::Layout(const FontAtlas& font, std::string_view utf8, float fontSize,
                        TextAnchor alignment, Vector2 box, std::vector<GlyphQuad>& out) {
    out.clear();
    lines_.clear();
    width_ = 0;
    // Written as a negation so that a NaN size is refused too.
    if (!font.loaded() || utf8.empty() || !(fontSize > 0.0f)) return;
    const float scale = fontSize / font.pixelHeight();
    DecodeUtf8(utf8, codepoints_);
    ReadTags();
    BreakLines(font, scale, box.x);

    const float lineHeight = font.lineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    // With y up, top is where the first line begins. A box 100 high and a block of 40 give 100 for
    // upper, 70 for middle and 40 for lower anchors. A block taller than the box spills out, as
    // nothing is cut here.
    float top = box.y;
    if (VerticalSlot(alignment) == 1) top = (box.y + blockHeight) * 0.5f;
    if (VerticalSlot(alignment) == 2) top = blockHeight;

    for (size_t n = 0; n < lines_.size(); ++n) {
        const Line& line = lines_[n];
        width_ = std::max(width_, line.width);
        float x = 0;
        if (HorizontalSlot(alignment) == 1) x = (box.x - line.width) * 0.5f;
        if (HorizontalSlot(alignment) == 2) x = box.x - line.width;
        const float baseline = top - font.ascent() * scale - lineHeight * static_cast<float>(n);
        for (size_t i = line.begin; i < line.end; ++i) {
            const FontGlyph* g = font.Find(codepoints_[i]);
            if (!g) continue;
            // Glyphs without area, such as a space, add no quad but still move x on.
            if (g->right > g->left && g->top > g->bottom) {
                GlyphQuad q;
                q.position = Rect::MinMaxRect(x + g->left * scale, baseline + g->bottom * scale,
                                              x + g->right * scale, baseline + g->top * scale);
                q.u0 = g->u0;
                q.v0 = g->v0;
                q.u1 = g->u1;
                q.v1 = g->v1;
                if (colors_[i]) {
                    q.tinted = true;
                    q.color = *colors_[i];
                }
                out.push_back(q);
            }
            x += g->advance * scale;
        }
    }
}

}  // namespace engine
