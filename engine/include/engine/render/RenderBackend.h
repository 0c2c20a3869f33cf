#pragma once
#include <span>

namespace engine {

class Camera;
class Renderer;
class Light;
class LensFlare;
class Projector;
class BlobShadow;

/// What one camera sees this frame. The pointers are valid for the call only.
struct RenderView {
    const Camera* camera = nullptr;
    std::span<Renderer* const>
        renderers;                   ///< passed the camera's layer, distance and frustum tests
    std::span<Light* const> lights;  ///< every enabled light on an active object
    std::span<LensFlare* const> flares;
    std::span<Projector* const> projectors;
    std::span<BlobShadow* const> shadows;  ///< every enabled blob shadow on an active object
};

/// Where frames go. The window host draws them with OpenGL; headless nothing is drawn and
/// the components keep all their state regardless.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame() {}
    /// Called once per enabled camera, lowest depth first.
    virtual void DrawView(const RenderView& view) = 0;
    virtual void EndFrame() {}
};

/// The headless backend: counts what it would have drawn.
class NullRenderBackend final : public RenderBackend {
  public:
    void BeginFrame() override { viewsThisFrame = 0; }
    void DrawView(const RenderView& view) override {
        ++viewsThisFrame;
        lastRendererCount = static_cast<int>(view.renderers.size());
    }
    void EndFrame() override { ++frames; }

    int frames = 0;
    int viewsThisFrame = 0;
    int lastRendererCount = 0;
};

}  // namespace engine
