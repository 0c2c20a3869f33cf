#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

struct RenderView;

/// What the mesh pass does not draw, batched into streamed quads: blob shadows lying on the
/// ground, particles as camera-facing billboards, trails as camera-facing ribbons (all in one
/// draw call, depth-tested without writing depth, alpha-blended), then lens flares as glows
/// added over the picture where their light is not hidden. All share one soft round texture;
/// ribbons sample its centre. Needs a current context.
class GlEffects {
  public:
    GlEffects();
    ~GlEffects();
    GlEffects(const GlEffects&) = delete;
    GlEffects& operator=(const GlEffects&) = delete;

    bool ok() const { return program_ != 0; }
    /// Draws the view's effects after its meshes; returns the draw calls made.
    int Draw(const RenderView& view, const Matrix4x4& viewProjection);

  private:
    struct Vertex {
        float x, y, z;
        float u, v;
        std::uint8_t r, g, b, a;
    };

    void AddShadows(const RenderView& view);
    void AddParticlesAndTrails(const RenderView& view, const Vector3& right, const Vector3& up,
                               const Vector3& eye);
    void AddFlares(const RenderView& view, const Vector3& right, const Vector3& up,
                   const Vector3& eye);
    void Quad(const Vector3& center, const Vector3& halfRight, const Vector3& halfUp, Color32 c);
    void Strip(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1,
               Color32 ca, Color32 cb);

    GLuint program_ = 0, vertexArray_ = 0, vertexBuffer_ = 0, texture_ = 0;
    GLint viewProjection_ = -1;
    size_t capacity_ = 0;  ///< bytes of the vertex buffer
    std::vector<Vertex> vertices_;
};

}  // namespace engine
