#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/FontAtlas.h"
#include "engine/host/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_support {

/// How many lines a label takes as the window lays it out in its box, and whether they fit:
/// no line runs wider than the box and the lines take no more height than it has.
struct TextFit {
    int lines = 0;
    bool fits = false;
};

inline TextFit FitOf(const engine::TextBase& text) {
    static engine::FontAtlas font;
    static const bool loaded = font.LoadFile(engine::FontAtlas::kDefaultFontPath);
    EXPECT_TRUE(loaded);
    if (!loaded) return {};
    engine::TextLayout layout;
    std::vector<engine::GlyphQuad> glyphs;
    const engine::Rect box = text.GetComponent<engine::RectTransform>()->worldRect();
    layout.Layout(font, text.text(), text.fontSize(), text.alignment(), box.size(), glyphs);
    const float height = static_cast<float>(layout.lineCount()) * font.lineHeight() *
                         text.fontSize() / font.pixelHeight();
    return {layout.lineCount(), height <= box.height + 1.0f};
}

}  // namespace testing_support
