#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class FontAtlas;

/// One glyph placed in a text box: `position` in box pixels (origin at the box's lower-left
/// corner, y up) and the atlas texture coordinates from the glyph's top-left corner; `color`
/// when a colour tag around it set one (`tinted`).
struct GlyphQuad {
    Rect position;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool tinted = false;
    Color32 color;
};

/// Places UTF-8 text in a box the way the UI's labels show it: lines break at '\n' and wrap at
/// the last space that keeps them inside the box's width (a word wider than the box breaks
/// between letters); lines stack down from the top; the alignment places the block and each
/// line. A box without width never wraps. Text may run out of the box at the bottom.
/// Rich-text tags are read, not shown: <color=NAME> or <color=#RRGGBB[AA]> … </color> colour
/// the glyphs between (nested tags stack); <b>, <i> and <size=N> with their closing tags are
/// dropped, the font having one face and the label one size. A tag that does not parse stays
/// in the text as written.
class TextLayout {
  public:
    /// Replaces `out` with the glyphs; reuses its own scratch so a frame allocates nothing
    /// once it has grown.
    void Layout(const FontAtlas& font, std::string_view utf8, float fontSize, TextAnchor alignment,
                Vector2 box, std::vector<GlyphQuad>& out);

    /// The widest line of the last layout, px.
    float width() const { return width_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

  private:
    struct Line {
        size_t begin, end;  ///< into codepoints_
        float width;        ///< px without trailing spaces
    };
    void BreakLines(const FontAtlas& font, float scale, float maxWidth);
    /// Removes the tags from codepoints_ and records each remaining codepoint's colour.
    void ReadTags();

    std::vector<char32_t> codepoints_;
    std::vector<std::optional<Color32>> colors_;  ///< per codepoint, after ReadTags
    std::vector<Color32> colorStack_;
    std::vector<Line> lines_;
    float width_ = 0;
};

/// Decodes UTF-8; a malformed sequence reads as U+FFFD, one per bad byte.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

/// A rich-text colour value: an HTML colour name (lower case) or #RRGGBB / #RRGGBBAA.
std::optional<Color32> ParseTagColor(std::string_view value);

}  // namespace engine
