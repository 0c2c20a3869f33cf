#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestWorld.h"
#include "engine/host/FontAtlas.h"
#include "engine/host/UiBatcher.h"

namespace host_test {

/// The UI's font, built once per test program; null when the font is not installed.
inline const engine::FontAtlas* DefaultFont() {
    static engine::FontAtlas font;
    static const bool loaded = font.LoadFile(engine::FontAtlas::kDefaultFontPath);
    return loaded ? &font : nullptr;
}

/// Screen area covered by vertices [first, first + count), three per triangle.
inline float Area(const std::vector<engine::UiVertex>& v, int first, int count) {
    float area = 0;
    for (int i = first; i + 2 < first + count; i += 3) {
        const auto& a = v[static_cast<size_t>(i)];
        const auto& b = v[static_cast<size_t>(i + 1)];
        const auto& c = v[static_cast<size_t>(i + 2)];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

inline float Area(const std::vector<engine::UiVertex>& v) {
    return Area(v, 0, static_cast<int>(v.size()));
}

/// A world with the UI's font; skipped when the font is not installed.
class FontTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        font = DefaultFont();
        if (!font) GTEST_SKIP() << "no " << engine::FontAtlas::kDefaultFontPath;
    }
    /// Summed coverage under a glyph's texture rect.
    long Coverage(const engine::FontGlyph& g) const {
        long sum = 0;
        const int x0 = static_cast<int>(g.u0 * font->width()),
                  x1 = static_cast<int>(g.u1 * font->width());
        const int y0 = static_cast<int>(g.v0 * font->height()),
                  y1 = static_cast<int>(g.v1 * font->height());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                sum += font->pixels()[static_cast<size_t>(y * font->width() + x)];
        return sum;
    }
    const engine::FontAtlas* font = nullptr;
};

}  // namespace host_test
