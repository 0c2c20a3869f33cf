#pragma once
#include <cmath>
#include <vector>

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

}  // namespace host_test
