#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// The system of the last world asked, so static lookups (Camera::main) cost no map search.
World* g_cachedWorld = nullptr;
RenderSystem* g_cachedSystem = nullptr;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (const auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    // Dead entries go too: their objects were destroyed without a disable.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [item](const Ref<T>& r) { return !r || r.get() == item; }),
               list.end());
}

template <class T>
void Collect(const std::vector<Ref<T>>& list, std::vector<T*>& out) {
    out.clear();
    for (const auto& r : list)
        if (T* item = r.get()) out.push_back(item);
}

struct Plane {
    float a, b, c, d;
};

/// The six clip planes of a view-projection matrix (OpenGL depth), normals pointing inwards.
void FrustumPlanes(const Matrix4x4& m, Plane (&planes)[6]) {
    auto row = [&](int i) { return Plane{m.m[i], m.m[4 + i], m.m[8 + i], m.m[12 + i]}; };
    const Plane r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](Plane p, Plane q, float sign) {
        return Plane{p.a + sign * q.a, p.b + sign * q.b, p.c + sign * q.c, p.d + sign * q.d};
    };
    planes[0] = add(r3, r0, 1.0f);
    planes[1] = add(r3, r0, -1.0f);
    planes[2] = add(r3, r1, 1.0f);
    planes[3] = add(r3, r1, -1.0f);
    planes[4] = add(r3, r2, 1.0f);
    planes[5] = add(r3, r2, -1.0f);
}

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

RenderSystem::RenderSystem(World& world) : backend_(std::make_unique<NullRenderBackend>()) {
    g_cachedWorld = &world;
    g_cachedSystem = this;
}

RenderSystem::~RenderSystem() {
    if (g_cachedSystem == this) {
        g_cachedSystem = nullptr;
        g_cachedWorld = nullptr;
    }
}

RenderSystem* RenderSystem::Current() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (world == g_cachedWorld && g_cachedSystem) return g_cachedSystem;
    RenderSystem* system = world->FindSystem<RenderSystem>();
    if (system) {
        g_cachedWorld = world;
        g_cachedSystem = system;
    }
    return system;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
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

Camera* RenderSystem::mainCamera() {
    auto qualifies = [](Camera* c) {
        return c && c->isActiveAndEnabled() && c->CompareTag("MainCamera");
    };
    if (!mainStale_ && qualifies(main_.get())) return main_.get();
    main_.reset();
    mainStale_ = false;
    for (const auto& ref : cameras_) {
        if (qualifies(ref.get())) {
            main_ = ref.get();
            break;
        }
    }
    return main_.get();
}

void RenderSystem::Add(Camera* camera) {
    for (const auto& r : cameras_)
        if (r.get() == camera) return;
    auto at = std::find_if(cameras_.begin(), cameras_.end(), [&](const Ref<Camera>& r) {
        return r && r->creationSequence() > camera->creationSequence();
    });
    cameras_.insert(at, Ref<Camera>(camera));
    mainStale_ = true;
}

void RenderSystem::Remove(Camera* camera) {
    RemoveItem(cameras_, camera);
    mainStale_ = true;
}

void RenderSystem::Add(Renderer* renderer) {
    AddOnce(renderers_, renderer);
}
void RenderSystem::Remove(Renderer* renderer) {
    RemoveItem(renderers_, renderer);
}
void RenderSystem::Add(Light* light) {
    AddOnce(lights_, light);
}
void RenderSystem::Remove(Light* light) {
    RemoveItem(lights_, light);
}
void RenderSystem::Add(ParticleSystem* system) {
    AddOnce(particles_, system);
}
void RenderSystem::Remove(ParticleSystem* system) {
    RemoveItem(particles_, system);
}
void RenderSystem::Add(TrailRenderer* trail) {
    AddOnce(trails_, trail);
}
void RenderSystem::Remove(TrailRenderer* trail) {
    RemoveItem(trails_, trail);
}
void RenderSystem::Add(LensFlare* flare) {
    AddOnce(flares_, flare);
}
void RenderSystem::Remove(LensFlare* flare) {
    RemoveItem(flares_, flare);
}
void RenderSystem::Add(Projector* projector) {
    AddOnce(projectors_, projector);
}
void RenderSystem::Remove(Projector* projector) {
    RemoveItem(projectors_, projector);
}

void RenderSystem::Render() {
    // Indexed loops: a simulation step may not add systems, but a destroyed one reads empty.
    for (size_t i = 0; i < particles_.size(); ++i)
        if (ParticleSystem* ps = particles_[i].get()) ps->Simulate();
    const double now = Time::time();
    for (size_t i = 0; i < trails_.size(); ++i)
        if (TrailRenderer* trail = trails_[i].get()) trail->Advance(now);

    for (const auto& r : renderers_)
        if (Renderer* renderer = r.get()) renderer->visible_ = false;

    Collect(cameras_, drawOrder_);
    // Insertion sort: stable (creation order on equal depth) and free of allocation.
    for (size_t i = 1; i < drawOrder_.size(); ++i) {
        Camera* c = drawOrder_[i];
        size_t j = i;
        for (; j > 0 && drawOrder_[j - 1]->depth > c->depth; --j) drawOrder_[j] = drawOrder_[j - 1];
        drawOrder_[j] = c;
    }
    frameLights_.clear();
    for (const auto& l : lights_)
        if (Light* light = l.get()) frameLights_.push_back(light);
    Collect(flares_, frameFlares_);
    Collect(projectors_, frameProjectors_);

    backend_->BeginFrame();
    for (Camera* camera : drawOrder_) {
        Cull(*camera);
        RenderView view;
        view.camera = camera;
        view.renderers = visible_;
        view.lights = frameLights_;
        view.flares = frameFlares_;
        view.projectors = frameProjectors_;
        backend_->DrawView(view);
    }
    backend_->EndFrame();
}

void RenderSystem::Cull(const Camera& camera) {
    visible_.clear();
    Plane planes[6];
    FrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix(), planes);
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    const auto& cullDistances = camera.layerCullDistances();
    for (const auto& r : renderers_) {
        Renderer* renderer = r.get();
        if (!renderer) continue;
        const int layer = renderer->gameObject()->layer();
        if (layer < 0 || layer >= Camera::kLayerCount) continue;
        if ((camera.cullingMask & (1 << layer)) == 0) continue;
        const Bounds box = renderer->bounds();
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
                distance = Vector3::Dot(box.center - eye, forward) - reach;
            }
            if (distance > limit) continue;
        }
        renderer->visible_ = true;
        visible_.push_back(renderer);
    }
}

}  // namespace engine
