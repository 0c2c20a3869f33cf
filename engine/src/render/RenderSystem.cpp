/*
 * Keeps the lists of cameras, renderers, lights and effects and turns them into views for a
 * backend. Components enter and leave through the Add and Remove overloads. Render runs one frame:
 * it advances particles and trails, refreshes the culling entries, orders the cameras by depth,
 * and for each camera lets Cull fill `visible_` before the view is drawn. Lights, flares,
 * projectors and shadows are collected once and shared by all views of that frame.
 */
#include "engine/render/RenderSystem.h"

#include <string>

#include "CullList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemCache.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

struct Plane {
    float a, b, c, d;
};

/// The six clip planes of a view-projection matrix (OpenGL depth), normals pointing inwards.
void FrustumPlanes(const Matrix4x4& m, Plane (&planes)[6]) {
    // Elements are stored column by column, so row i sits at i, 4 + i, 8 + i and 12 + i.
    auto row = [&](int i) { return Plane{m.m[i], m.m[4 + i], m.m[8 + i], m.m[12 + i]}; };
    const Plane r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](Plane p, Plane q, float sign) {
        return Plane{p.a + sign * q.a, p.b + sign * q.b, p.c + sign * q.c, p.d + sign * q.d};
    };
    // A visible point has -w <= x <= w in clip space, which makes row 3 plus row 0 and row 3 minus
    // row 0 inward planes; y and z follow alike.
    planes[0] = add(r3, r0, 1.0f);
    planes[1] = add(r3, r0, -1.0f);
    planes[2] = add(r3, r1, 1.0f);
    planes[3] = add(r3, r1, -1.0f);
    planes[4] = add(r3, r2, 1.0f);
    planes[5] = add(r3, r2, -1.0f);
}

// True when the box lies wholly behind one plane. With plane (1, 0, 0, 1), centre x -3 and
// half-size 1, side is -2 and reach 1, so -1 < 0 rejects it. A box beyond a frustum corner can
// still pass. The planes need no normalising, as side and reach scale together.
bool Outside(const Plane (&planes)[6], const Bounds& b) {
    for (const Plane& p : planes) {
        const float reach = b.extents.x * Mathf::Abs(p.a) + b.extents.y * Mathf::Abs(p.b) +
                            b.extents.z * Mathf::Abs(p.c);
        const float side = p.a * b.center.x + p.b * b.center.y + p.c * b.center.z + p.d;
        if (side + reach < 0.0f) return true;
    }
    return false;
}

}  // namespace

RenderSystem::RenderSystem(World& world)
    : backend_(std::make_unique<NullRenderBackend>()),
      renderers_(std::make_unique<detail::CullList>()) {
    SystemCache<RenderSystem>::Remember(world, *this);
}

RenderSystem::~RenderSystem() {
    SystemCache<RenderSystem>::Forget(*this);
}

RenderSystem* RenderSystem::Current() {
    return SystemCache<RenderSystem>::Find();
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // A null argument installs the null backend, so Render can use `backend_` without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogError("RenderSystem.SetScreenSize: " + std::to_string(width) + "x" +
                        std::to_string(height) + " refused");
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

// Returns the cached camera while it still qualifies and the list is unchanged; otherwise scans
// for the first that does. A camera that gains the tag later does not displace a cached one that
// still qualifies. With none found, the next call scans again.
Camera* RenderSystem::mainCamera() {
    auto qualifies = [](Camera* c) {
        return c && c->isActiveAndEnabled() && c->CompareTag("MainCamera");
    };
    if (!mainStale_ && qualifies(main_.get())) return main_.get();
    main_.reset();
    mainStale_ = false;
    for (const auto& ref : cameras_.entries()) {
        if (qualifies(ref.get())) {
            main_ = ref.get();
            break;
        }
    }
    return main_.get();
}

void RenderSystem::Add(Camera* camera) {
    // The list follows creation order, not arrival, so a re-enabled camera may belong ahead of the
    // cached main one; the stale flag forces a fresh scan.
    cameras_.AddInCreationOrder(camera);
    mainStale_ = true;
}

void RenderSystem::Remove(Camera* camera) {
    cameras_.Remove(camera);
    mainStale_ = true;
}

void RenderSystem::Add(Renderer* renderer) {
    renderers_->Add(renderer);
}
void RenderSystem::Remove(Renderer* renderer) {
    renderers_->Remove(renderer);
}
void RenderSystem::MarkMoved(int cullSlot) {
    renderers_->MarkMoved(cullSlot);
}
bool RenderSystem::WasShown(int cullSlot) const {
    return renderers_->shown(cullSlot);
}
void RenderSystem::Add(Light* light) {
    lights_.Add(light);
}
void RenderSystem::Remove(Light* light) {
    lights_.Remove(light);
}
void RenderSystem::Add(ParticleSystem* system) {
    particles_.Add(system);
}
void RenderSystem::Remove(ParticleSystem* system) {
    particles_.Remove(system);
}
void RenderSystem::Add(TrailRenderer* trail) {
    trails_.Add(trail);
}
void RenderSystem::Remove(TrailRenderer* trail) {
    trails_.Remove(trail);
}
void RenderSystem::Add(BlobShadow* shadow) {
    shadows_.Add(shadow);
}
void RenderSystem::Remove(BlobShadow* shadow) {
    shadows_.Remove(shadow);
}

void RenderSystem::Add(LensFlare* flare) {
    flares_.Add(flare);
}
void RenderSystem::Remove(LensFlare* flare) {
    flares_.Remove(flare);
}
void RenderSystem::Add(Projector* projector) {
    projectors_.Add(projector);
}
void RenderSystem::Remove(Projector* projector) {
    projectors_.Remove(projector);
}

void RenderSystem::Render() {
    particles_.ForEach([](ParticleSystem& ps) { ps.Simulate(); });
    const double now = Time::time();
    // Trail points change here, before Refresh and Cull, so culling can take this frame's points
    // into account.
    trails_.ForEach([now](TrailRenderer& trail) { trail.Advance(now); });

    renderers_->Refresh();

    cameras_.Collect(drawOrder_);
    // Insertion sort: stable (creation order on equal depth) and free of allocation.
    for (size_t i = 1; i < drawOrder_.size(); ++i) {
        Camera* c = drawOrder_[i];
        size_t j = i;
        // Depths 2, 0, 2 become 0, 2, 2: the strict comparison leaves equals alone, and greater
        // depths are drawn later.
        for (; j > 0 && drawOrder_[j - 1]->depth > c->depth; --j) drawOrder_[j] = drawOrder_[j - 1];
        drawOrder_[j] = c;
    }
    lights_.Collect(frameLights_);
    flares_.Collect(frameFlares_);
    projectors_.Collect(frameProjectors_);
    shadows_.Collect(frameShadows_);

    backend_->BeginFrame();
    for (Camera* camera : drawOrder_) {
        Cull(*camera);
        RenderView view;
        view.camera = camera;
        view.renderers = visible_;
        view.lights = frameLights_;
        view.flares = frameFlares_;
        view.projectors = frameProjectors_;
        view.shadows = frameShadows_;
        backend_->DrawView(view);
    }
    backend_->EndFrame();
}

void RenderSystem::Cull(const Camera& camera) {
    visible_.clear();
    Plane planes[6];
    // Multiplying in the world-to-camera matrix gives planes in world space, where the entry boxes
    // can be tested directly.
    FrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix(), planes);
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    const auto& cullDistances = camera.layerCullDistances();
    for (detail::CullList::Entry& entry : renderers_->entries()) {
        const int layer = entry.layer;
        // Checked first because the layer is used below as a shift count and an array index.
        if (layer < 0 || layer >= Camera::kLayerCount) continue;
        if ((camera.cullingMask & (1 << layer)) == 0) continue;
        const Bounds& box = entry.box;
        if (Outside(planes, box)) continue;
        const float limit = cullDistances[static_cast<size_t>(layer)];
        if (limit > 0.0f) {
            float distance;
            if (camera.layerCullSpherical) {
                distance = Mathf::Sqrt(box.SqrDistance(eye));
            } else {
                const float reach = box.extents.x * Mathf::Abs(forward.x) +
                                    box.extents.y * Mathf::Abs(forward.y) +
                                    box.extents.z * Mathf::Abs(forward.z);
                // Depth of the box's nearest face along the view direction: centre 50 ahead with
                // reach 5 gives 45, kept at limit 45 and dropped at 44.
                distance = Vector3::Dot(box.center - eye, forward) - reach;
            }
            if (distance > limit) continue;
        }
        // Set but not cleared here, so being seen by one camera is enough even if a later one
        // culls the entry.
        entry.shown = true;
        visible_.push_back(entry.renderer);
    }
}

}  // namespace engine
