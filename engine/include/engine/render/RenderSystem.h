#pragma once
#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class World;
class Camera;
class Renderer;
class Light;
class LensFlare;
class Projector;
class BlobShadow;
class ParticleSystem;
class TrailRenderer;
namespace detail {
class CullList;
}

/// The world's rendering: the live cameras, renderers, lights and effects, registered while
/// they are enabled on active objects, so a frame never searches the scene. In the Render
/// phase it advances particle systems and trails, culls per camera and hands each view to the
/// backend (the null backend unless the window host installs another).
class RenderSystem : public WorldSystem {
  public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    /// The render system of the current world, or null when it has none yet.
    static RenderSystem* Current();

    void Render() override;

    /// Null puts the null backend back.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    /// The drawing surface in pixels; the window host keeps it in step with its window.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Sides below one pixel are refused with an error line.
    void SetScreenSize(int width, int height);

    /// The first enabled camera tagged "MainCamera" in creation order, or null. Cached; the
    /// cache is checked in constant time and refreshed from the camera list only when the
    /// cached camera stops qualifying or the list changes.
    Camera* mainCamera();
    /// Enabled cameras on active objects, in creation order.
    const std::vector<Ref<Camera>>& cameras() const { return cameras_.entries(); }
    const std::vector<Ref<Light>>& lights() const { return lights_.entries(); }
    const std::vector<Ref<ParticleSystem>>& particleSystems() const { return particles_.entries(); }

    // Called by the components from OnEnable / OnDisable.
    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    // Called by a listed renderer.
    void MarkMoved(int cullSlot);
    bool WasShown(int cullSlot) const;
    void Add(Light* light);
    void Remove(Light* light);
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Add(TrailRenderer* trail);
    void Remove(TrailRenderer* trail);
    void Add(LensFlare* flare);
    void Remove(LensFlare* flare);
    void Add(Projector* projector);
    void Remove(Projector* projector);
    void Add(BlobShadow* shadow);
    void Remove(BlobShadow* shadow);

  private:
    void Cull(const Camera& camera);

    std::unique_ptr<RenderBackend> backend_;
    int screenWidth_ = 1280;  ///< px; the headless screen's size
    int screenHeight_ = 720;  ///< px

    ComponentRegistry<Camera> cameras_;  ///< in creation order
    std::unique_ptr<detail::CullList> renderers_;
    ComponentRegistry<Light> lights_;
    ComponentRegistry<ParticleSystem> particles_;
    ComponentRegistry<TrailRenderer> trails_;
    ComponentRegistry<LensFlare> flares_;
    ComponentRegistry<Projector> projectors_;
    ComponentRegistry<BlobShadow> shadows_;
    Ref<Camera> main_;
    bool mainStale_ = true;

    // Reused every frame so a frame allocates nothing once they have grown.
    std::vector<Camera*> drawOrder_;
    std::vector<Renderer*> visible_;
    std::vector<Light*> frameLights_;
    std::vector<LensFlare*> frameFlares_;
    std::vector<Projector*> frameProjectors_;
    std::vector<BlobShadow*> frameShadows_;
};

}  // namespace engine
