#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The contract both text components share: the text, its colour (Graphic), size and
/// alignment. Game code that only writes labels takes a TextBase.
class TextBase : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }  ///< px
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    std::string font;  ///< font asset name; empty uses the default font

  protected:
    explicit TextBase(float fontSize) : fontSize_(fontSize) {}

  private:
    std::string text_;
    float fontSize_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

/// The plain text label.
class Text : public TextBase {
  public:
    Text() : TextBase(14.0f) {}
};

/// The second text system's label: same contract, its own defaults.
class TextPro : public TextBase {
  public:
    TextPro() : TextBase(36.0f) {}
};

}  // namespace engine
