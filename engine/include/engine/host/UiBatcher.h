#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/host/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class Camera;
class Canvas;
class FontAtlas;
class Image;

/// A corner of a UI triangle: screen pixels (origin bottom-left), atlas texture coordinates
/// and the colour as bytes.
struct UiVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// A run of triangles drawn with one scissor state.
struct UiBatch {
    int first = 0;  ///< vertex index
    int count = 0;  ///< vertices, three per triangle
    bool clipped = false;
    Rect clip;  ///< screen pixels, when clipped
};

/// Turns the UI's draw list into triangles for one draw call per clip rect: every graphic
/// samples the font atlas, solid shapes its white texel, so nothing but a mask's rect splits
/// a batch. Images are solid quads in their colour (sprites are not sampled) with their fill
/// amount applied; texts are glyph quads. Overlay canvases are in screen pixels already;
/// world-space canvases are projected through the given camera (without depth against the
/// scene) and skipped without one.
class UiBatcher {
  public:
    /// Without a font, texts are not drawn.
    void SetFont(const FontAtlas* font) { font_ = font; }
    /// Empties the geometry, keeping its storage for the next frame.
    void Clear();

    /// Appends the items in order: back to front.
    void AddDrawList(std::span<const UiDrawItem> items, const Camera* worldCamera);
    /// An axis-aligned solid rect in screen pixels, unclipped.
    void AddRect(const Rect& screen, Color color);
    /// Text laid out in an axis-aligned box in screen pixels, unclipped.
    void AddText(std::string_view text, const Rect& box, float fontSize, TextAnchor alignment,
                 Color color);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }

  private:
    /// Maps the unit square of a rect to the screen: (0,0) its lower-left corner, (1,1) its
    /// upper-right one.
    struct Frame {
        Vector3 origin, right, up;
        const Camera* camera = nullptr;  ///< projects world-space points; null on an overlay
    };
    struct Corner {
        Vector2 at;  ///< in the unit square
        Vector2 uv;
    };

    void UseClip(bool clipped, const Rect& clip);
    Vector2 Map(const Frame& frame, Vector2 unit) const;
    void Triangle(const Frame& frame, const Corner& a, const Corner& b, const Corner& c,
                  Color32 color);
    void Quad(const Frame& frame, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
              Color32 color);
    void AddImage(const Frame& frame, const Image& image, Color32 color);
    void AddRadial(const Frame& frame, Vector2 center, float startDegrees, float sweepDegrees,
                   Color32 color);
    /// Text laid out in a box of `size` px that the frame maps to the screen.
    void AddGlyphs(const Frame& frame, std::string_view text, float fontSize, TextAnchor alignment,
                   Vector2 size, Color32 color);

    const FontAtlas* font_ = nullptr;
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    TextLayout layout_;
    std::vector<GlyphQuad> glyphs_;
    std::vector<float> breaks_;
};

}  // namespace engine
