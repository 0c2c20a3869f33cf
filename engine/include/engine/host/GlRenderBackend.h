#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

class MeshCache;

/// Draws the world's cameras with OpenGL 3.3: each camera clears its viewport as its clear
/// flags say and draws the meshes of its visible mesh renderers (skinned ones in their rest
/// pose) in their material's main colour, lit by up to eight of the view's lights over a
/// constant ambient, their main texture sampled at the mesh's uvs (white without one). Opaque
/// meshes first, then translucent ones (alpha below 1 or a render queue from 3000) back to
/// front. Objects are drawn instanced: the opaque ones sorted so that each mesh, texture and
/// winding is one draw call however many objects share it (a town of boxes, a street of
/// traffic), the translucent ones merged only where neighbours in the back-to-front order
/// share all three. Needs a current context.
class GlRenderBackend final : public RenderBackend {
  public:
    static constexpr int kMaxLights = 8;

    GlRenderBackend();
    ~GlRenderBackend() override;

    /// False, after an error line, when the shaders could not be built; nothing is drawn then.
    bool ok() const;

    void BeginFrame() override;
    void DrawView(const RenderView& view) override;
    void EndFrame() override;

    const MeshCache& meshes() const;
    /// Draw calls made in the last frame, over every camera: instanced meshes, the sky and
    /// the effects.
    int drawCalls() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
