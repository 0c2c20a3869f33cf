#include "engine/host/TextLayout.h"

#include <algorithm>

#include "engine/host/FontAtlas.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

int HorizontalSlot(TextAnchor a) {
    return static_cast<int>(a) % 3;  // left, centre, right
}
int VerticalSlot(TextAnchor a) {
    return static_cast<int>(a) / 3;  // upper, middle, lower
}

}  // namespace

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
        bool valid = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) valid = false;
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

void TextLayout::BreakLines(const FontAtlas& font, float scale, float maxWidth) {
    lines_.clear();
    auto advance = [&](char32_t c) {
        const FontGlyph* g = font.Find(c);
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
            i = begin;
            width = 0;
            continue;
        }
        if (IsSpace(c)) lastSpace = i;
        width += step;
        ++i;
    }
    lines_.push_back({begin, codepoints_.size(), measure(begin, codepoints_.size())});
}

void TextLayout::Layout(const FontAtlas& font, std::string_view utf8, float fontSize,
                        TextAnchor alignment, Vector2 box, std::vector<GlyphQuad>& out) {
    out.clear();
    lines_.clear();
    width_ = 0;
    if (!font.loaded() || utf8.empty() || !(fontSize > 0.0f)) return;
    const float scale = fontSize / font.pixelHeight();
    DecodeUtf8(utf8, codepoints_);
    BreakLines(font, scale, box.x);

    const float lineHeight = font.lineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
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
            if (g->right > g->left && g->top > g->bottom) {
                GlyphQuad q;
                q.position = Rect::MinMaxRect(x + g->left * scale, baseline + g->bottom * scale,
                                              x + g->right * scale, baseline + g->top * scale);
                q.u0 = g->u0;
                q.v0 = g->v0;
                q.u1 = g->u1;
                q.v1 = g->v1;
                out.push_back(q);
            }
            x += g->advance * scale;
        }
    }
}

}  // namespace engine
