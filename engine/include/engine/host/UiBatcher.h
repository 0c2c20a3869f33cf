#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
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
class Sprite;
class Texture2D;

/// A corner of a UI triangle: screen pixels (origin bottom-left), atlas texture coordinates,
/// the colour as bytes and, on a world-space canvas, the window depth (0 near … 1 far) the
/// scene's depth buffer is tested against.
struct UiVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float depth = 0;
};

/// A run of triangles drawn with one scissor state and one texture.
struct UiBatch {
    int first = 0;  ///< vertex index
    int count = 0;  ///< vertices, three per triangle
    bool clipped = false;
    bool depthTested = false;            ///< a world-space canvas's, hidden behind the scene
    Rect clip;                           ///< screen pixels, when clipped
    std::shared_ptr<Texture2D> texture;  ///< a sprite's texture; null samples the font atlas
};

/// Turns the UI's draw list into triangles for one draw call per clip rect and texture: texts
/// and solid shapes sample the font atlas (solid ones its white texel), images their sprite's
/// texture, so only a mask's rect or a change of sprite texture splits a batch. Images show
/// their sprite whole, nine-sliced by its border, tiled at one texel per pixel or filled (the
/// fill cuts the sprite's picture); an image without a sprite texture is a solid quad. Texts
/// are glyph quads; a colour tag in a text colours its glyphs. Overlay canvases are in screen
/// pixels already; world-space canvases are projected through the given camera, their
/// corners carrying the depth the window tests against the scene, and skipped without one.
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

    void UseBatch(bool clipped, const Rect& clip, const std::shared_ptr<Texture2D>& texture,
                  bool depthTested = false);
    /// Screen pixels and window depth of a point of the unit square.
    Vector3 Map(const Frame& frame, Vector2 unit) const;
    void Triangle(const Frame& frame, const Corner& a, const Corner& b, const Corner& c,
                  Color32 color);
    /// Fills the unit-square rect [min, max] with the current picture's matching part.
    void PictureQuad(const Frame& frame, Vector2 min, Vector2 max, Color32 color);
    void Quad(const Frame& frame, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
              Color32 color);
    /// The texture coordinates of a point of the unit square in the current picture.
    Vector2 UvAt(Vector2 unit) const;
    /// `sprite` is null when the image has no sprite texture: a solid shape then.
    void AddImage(const Frame& frame, const Image& image, const Sprite* sprite, Vector2 size,
                  Color32 color);
    void AddSliced(const Frame& frame, const Sprite& sprite, Vector2 size, Color32 color);
    void AddTiled(const Frame& frame, const Sprite& sprite, Vector2 size, Color32 color);
    void AddRadial(const Frame& frame, Vector2 center, float startDegrees, float sweepDegrees,
                   Color32 color);
    /// Text laid out in a box of `size` px that the frame maps to the screen.
    void AddGlyphs(const Frame& frame, std::string_view text, float fontSize, TextAnchor alignment,
                   Vector2 size, Color32 color);

    const FontAtlas* font_ = nullptr;
    Matrix4x4 worldToClip_;      ///< the world camera's, for depth
    Vector2 uvMin_, uvMax_;      ///< the current picture's corners in its texture
    Vector2 textureSize_{1, 1};  ///< texels of the current sprite's texture
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    TextLayout layout_;
    std::vector<GlyphQuad> glyphs_;
    std::vector<float> breaks_;
};

}  // namespace engine
