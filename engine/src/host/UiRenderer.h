#pragma once
#include <epoxy/gl.h>

#include "GlTextureUploader.h"
#include "engine/host/TextureCache.h"

namespace engine {

class FontAtlas;
class UiBatcher;

/// Draws a UiBatcher's triangles over the frame, blending by alpha, one draw call per batch
/// with the batch's texture: a sprite's, else the font atlas (a white texel without one).
/// Needs a current context.
class UiRenderer {
  public:
    /// `font` may be null or not loaded: solid shapes still draw.
    explicit UiRenderer(const FontAtlas* font);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool ok() const { return program_ != 0; }
    void Draw(const UiBatcher& batcher, int screenWidth, int screenHeight);

  private:
    GLuint program_ = 0;
    GLint screen_ = -1;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, texture_ = 0;
    GlTextureUploader uploader_;
    TextureCache sprites_{uploader_};
    size_t capacity_ = 0;  ///< bytes of the vertex buffer
};

}  // namespace engine
