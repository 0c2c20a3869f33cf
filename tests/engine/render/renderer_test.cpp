/*
 * Checks the world boxes of renderers, the culling that decides what a camera draws, and what
 * reaches the render backend. Boxes derive from the mesh and the transform chain and are kept
 * between reads, so many tests change one input and read again. Visibility is worked out when a
 * frame runs, which is why world.Frame() stands between a change and its check. Trails, particles
 * and blob shadows are covered as well, the last two through a backend that counts what a view
 * holds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererBounds.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

namespace {

class RendererTest : public testing_support::WorldTest {
  protected:
    // The cube uses the primitive's shared mesh, so a test that edits vertices has to give it a
    // mesh of its own first.
    MeshRenderer* Cube(const std::string& name = "Cube") {
        return Primitives::Create(PrimitiveType::Cube, name)->GetComponent<MeshRenderer>();
    }
    Camera* MakeCamera(Vector3 at) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(at);
        return go->AddComponent<Camera>();
    }
};

void ExpectBox(const Bounds& b, Vector3 center, Vector3 size) {
    EXPECT_NEAR(b.center.x, center.x, 1e-4f);
    EXPECT_NEAR(b.center.y, center.y, 1e-4f);
    EXPECT_NEAR(b.center.z, center.z, 1e-4f);
    EXPECT_NEAR(b.size().x, size.x, 1e-4f);
    EXPECT_NEAR(b.size().y, size.y, 1e-4f);
    EXPECT_NEAR(b.size().z, size.z, 1e-4f);
}

TEST_F(RendererTest, BoundsFollowTheTransformAndItsParents) {
    MeshRenderer* r = Cube();
    ExpectBox(r->bounds(), {0, 0, 0}, {1, 1, 1});
    Transform* t = r->transform();
    t->SetPosition({3, 0, 0});
    t->SetLocalScale({2, 1, 1});
    ExpectBox(r->bounds(), {3, 0, 0}, {2, 1, 1});
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    // A quarter turn about y swaps the x and z extents: 2 x 1 becomes 1 x 2.
    ExpectBox(r->bounds(), {3, 0, 0}, {1, 1, 2});
    t->SetRotation(Quaternion::Euler(0, 45, 0));
    const float diagonal = 3.0f / std::sqrt(2.0f);  // (2 + 1) / √2 across both axes
    ExpectBox(r->bounds(), {3, 0, 0}, {diagonal, 1, diagonal});

    GameObject* parent = GameObject::Create("Bus");
    // The parent is still at the origin, so attaching to it doesn't move the cube; the next line
    // lifts both by 10.
    t->SetParent(parent->transform());
    parent->transform()->SetPosition({0, 10, 0});
    ExpectBox(r->bounds(), {3, 10, 0}, {diagonal, 1, diagonal});
    // The local box ignores position, scale and rotation.
    EXPECT_EQ(r->localBounds().size(), Vector3(1, 1, 1));
}

TEST_F(RendererTest, BoundsFollowMeshEdits) {
    MeshRenderer* r = Cube();
    auto* filter = r->GetComponent<MeshFilter>();
    // mesh() makes a private copy, so the shared cube isn't edited. Twenty-four vertices keep the
    // cube's triangle indices in range; a shorter list could be refused.
    filter->mesh()->SetVertices(std::vector<Vector3>(24, Vector3(0, 5, 0)));
    ExpectBox(r->bounds(), {0, 5, 0}, {0, 0, 0});
}

// The world box is kept between frames: every change read after a kept box must still show.
TEST_F(RendererTest, KeptBoundsNoticeEditsSwapsAndMovedParents) {
    MeshRenderer* r = Cube();
    auto* filter = r->GetComponent<MeshFilter>();
    // An own mesh: the primitive's shared cube is every other test's cube too.
    filter->SetSharedMesh(Primitives::CreateMesh(PrimitiveType::Cube));
    GameObject* parent = GameObject::Create("Bus");
    r->transform()->SetParent(parent->transform());
    // This read fills the kept box, and each check below depends on the one before it having done
    // so.
    ExpectBox(r->bounds(), {0, 0, 0}, {1, 1, 1});

    // The mesh pointer stays the same here, so only a change of content can reveal the edit.
    filter->sharedMesh()->SetVertices(std::vector<Vector3>(24, Vector3(0, 2, 0)));
    ExpectBox(r->bounds(), {0, 2, 0}, {0, 0, 0});
    filter->SetSharedMesh(Primitives::CreateMesh(PrimitiveType::Cube));
    ExpectBox(r->bounds(), {0, 0, 0}, {1, 1, 1});
    parent->transform()->SetPosition({0, 0, 7});
    ExpectBox(r->bounds(), {0, 0, 7}, {1, 1, 1});
    filter->SetSharedMesh(nullptr);
    // Without a mesh the box shrinks to a point, but at the place the parent moved it to.
    ExpectBox(r->bounds(), {0, 0, 7}, {0, 0, 0});
}

TEST_F(RendererTest, RendererWithoutGeometryIsAPointAtItsObject) {
    GameObject* go = GameObject::Create("empty");
    go->transform()->SetPosition({1, 2, 3});
    auto* r = go->AddComponent<MeshRenderer>();
    ExpectBox(r->bounds(), {1, 2, 3}, {0, 0, 0});
    auto* skinned = GameObject::Create("figure")->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Capsule));
    GameObject* hips = GameObject::Create("Hips");
    hips->transform()->SetPosition({0, 1, 0});
    skinned->rootBone = hips->transform();
    // A skinned renderer's box follows the root bone and not its own object: the capsule, 2 high,
    // is centred on the hips at y = 1.
    ExpectBox(skinned->bounds(), {0, 1, 0}, {1, 2, 1});
}

// The root spans x from -0.5 to 0.5 and the disabled cube from 3.5 to 4.5. The trail has no points
// yet and counts as a point at -10, so each filter shows up in one end of the range.
TEST_F(RendererTest, HierarchyBoundsCountWhatTheFilterAdmits) {
    MeshRenderer* root = Cube("Root");  // 1 m cube at the origin
    MeshRenderer* off = Cube("Off");
    off->transform()->SetParent(root->transform());
    off->transform()->SetLocalPosition({4.0f, 0.0f, 0.0f});
    off->SetEnabled(false);
    GameObject* trail = GameObject::Create("Trail", root->transform());
    trail->transform()->SetLocalPosition({-10.0f, 0.0f, 0.0f});
    trail->AddComponent<TrailRenderer>();

    const struct {
        RendererBoundsFilter filter;
        float minX, maxX;
    } kCases[] = {
        {{}, -10.0f, 4.5f},
        {{.enabledOnly = true}, -10.0f, 0.5f},
        {{.skipTrailsAndParticles = true}, -0.5f, 4.5f},
        {{.enabledOnly = true, .skipTrailsAndParticles = true}, -0.5f, 0.5f},
    };
    for (const auto& c : kCases) {
        Bounds box;
        ASSERT_TRUE(RenderersBounds(*root->gameObject(), box, c.filter));
        EXPECT_NEAR(box.min().x, c.minX, 1e-4f);
        EXPECT_NEAR(box.max().x, c.maxX, 1e-4f);
    }

    Bounds untouched({1.0f, 2.0f, 3.0f}, {1.0f, 1.0f, 1.0f});
    // With no renderer found the result is false, and the caller's box must keep its values.
    EXPECT_FALSE(RenderersBounds(*GameObject::Create("Empty"), untouched));
    ExpectBox(untouched, {1.0f, 2.0f, 3.0f}, {1.0f, 1.0f, 1.0f});
}

TEST_F(RendererTest, TheLargestMeshFilterHasTheLongestBox) {
    MeshRenderer* root = Cube("Root");
    MeshRenderer* big = Cube("Big");
    big->transform()->SetParent(root->transform());
    auto wide = std::make_shared<Mesh>();  // a 6 m triangle against the 1 m cubes
    wide->SetVertices({{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
    wide->SetTriangles({0, 1, 2});
    big->GetComponent<MeshFilter>()->SetSharedMesh(wide);
    // A filter without a mesh must be passed over, not read.
    GameObject::Create("NoMesh", root->transform())->AddComponent<MeshFilter>();
    EXPECT_EQ(LargestMeshFilter(*root->gameObject()), big->GetComponent<MeshFilter>());
    EXPECT_EQ(LargestMeshFilter(*GameObject::Create("Empty")), nullptr);
}

TEST_F(RendererTest, ParticleAndTrailRenderersAreTheirOwnKinds) {
    GameObject* fx = GameObject::Create("Sparks");
    fx->AddComponent<ParticleSystem>();
    fx->AddComponent<TrailRenderer>();
    EXPECT_NE(fx->GetComponent<ParticleSystemRenderer>(), nullptr);
    int meshRenderers = 0;
    // Looks them up through the base class, which must find both, and then counts those that are
    // mesh renderers.
    for (Renderer* r : fx->GetComponents<Renderer>())
        meshRenderers += dynamic_cast<MeshRenderer*>(r) != nullptr;
    EXPECT_EQ(fx->GetComponents<Renderer>().size(), 2u);
    EXPECT_EQ(meshRenderers, 0);
}

// Each cube but the near one fails for a reason of its own: behind the camera, beyond its layer's
// distance, or on a masked layer.
TEST_F(RendererTest, CamerasDrawWhatTheirMaskDistanceAndFrustumAllow) {
    Camera* camera = MakeCamera({0, 0, 0});
    MeshRenderer* near = Cube("near");
    near->transform()->SetPosition({0, 0, 10});
    MeshRenderer* behind = Cube("behind");
    behind->transform()->SetPosition({0, 0, -10});
    MeshRenderer* far = Cube("far");
    far->transform()->SetPosition({0, 0, 150});
    far->gameObject()->SetLayer(19);
    MeshRenderer* masked = Cube("masked");
    masked->transform()->SetPosition({0, 0, 5});
    masked->gameObject()->SetLayer(8);
    // Clears bit 8 alone, so the camera draws every layer except layer 8.
    camera->cullingMask = ~(1 << 8);
    // One entry per layer; zero means the far plane decides, as for the layers not set here.
    std::vector<float> distances(32, 0.0f);
    // The cube at 150 is beyond this limit, though still within the far plane, as the later check
    // shows.
    distances[19] = 100.0f;
    camera->SetLayerCullDistances(distances);

    world.Frame();
    EXPECT_TRUE(near->isVisible());
    EXPECT_FALSE(behind->isVisible());
    EXPECT_FALSE(far->isVisible());
    EXPECT_FALSE(masked->isVisible());
    // The cast is unchecked and holds only while the world uses a NullRenderBackend.
    auto& backend = static_cast<NullRenderBackend&>(world.System<RenderSystem>().backend());
    EXPECT_EQ(backend.viewsThisFrame, 1);
    EXPECT_EQ(backend.lastRendererCount, 1);

    distances[19] = 0.0f;  // back to the far plane
    camera->SetLayerCullDistances(distances);
    world.Frame();
    EXPECT_TRUE(far->isVisible());
    near->SetEnabled(false);
    world.Frame();
    EXPECT_FALSE(near->isVisible());
}

// Culling keeps each renderer's box between frames: every change between two frames must show
// in the second, one after another on the same renderer.
TEST_F(RendererTest, CullingSeesEveryChangeSinceTheLastFrame) {
    Camera* camera = MakeCamera({0, 0, 0});
    camera->cullingMask = ~(1 << 8);
    MeshRenderer* r = Cube();
    auto* filter = r->GetComponent<MeshFilter>();
    filter->SetSharedMesh(Primitives::CreateMesh(PrimitiveType::Cube));  // edited below
    GameObject* bus = GameObject::Create("Bus");
    r->transform()->SetParent(bus->transform());
    r->transform()->SetLocalPosition({0, 0, 10});
    // A second renderer on the object holds the other watch, so one of them goes unwatched.
    GameObject* both = GameObject::Create("Both");
    both->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::CreateMesh(PrimitiveType::Cube));
    both->AddComponent<MeshRenderer>();
    both->AddComponent<MeshRenderer>();
    both->AddComponent<MeshRenderer>();
    both->transform()->SetPosition({0, 0, 10});

    // The steps build on one another, so their order matters: each starts from the state the
    // previous one left.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool visible;
    } steps[] = {
        {"in front", [] {}, true},
        {"the parent turns away",
         [&] { bus->transform()->SetRotation(Quaternion::Euler(0, 180, 0)); }, false},
        {"the parent turns back", [&] { bus->transform()->SetRotation(Quaternion::identity()); },
         true},
        {"the mesh moves behind",
         [&] { filter->sharedMesh()->SetVertices(std::vector<Vector3>(24, Vector3(0, 0, -20))); },
         false},
        {"another mesh",
         [&] { filter->SetSharedMesh(Primitives::CreateMesh(PrimitiveType::Cube)); }, true},
        {"a masked layer", [&] { r->gameObject()->SetLayer(8); }, false},
        {"back on the default layer", [&] { r->gameObject()->SetLayer(0); }, true},
        {"no mesh: a point at the object", [&] { filter->SetSharedMesh(nullptr); }, true},
        {"the filter goes",
         [&] {
             // The filter pointer is dead from here on, so no later step may use it. With the
             // parent at -30, the cube's object sits at -30 + 10 = -20, behind the camera.
             Object::DestroyImmediate(filter);
             bus->transform()->SetPosition({0, 0, -30});
         },
         false},
        {"switched off and on behind",
         [&] {
             // Off and on again with no frame between: the renderer leaves and rejoins the list,
             // and its new entry must still be culled by position.
             r->SetEnabled(false);
             r->SetEnabled(true);
         },
         false},
        {"moved back while listed again",
         [&] {
             // The object returns to z = 10, so a result left over from before the relisting would
             // show as invisible.
             bus->transform()->SetPosition({0, 0, 0});
         },
         true},
    };
    for (const auto& step : steps) {
        step.apply();
        world.Frame();
        EXPECT_EQ(r->isVisible(), step.visible) << step.change;
        // Moves the shared object in front or behind to match the step, then runs a second frame,
        // so its renderers are tested with a move of their own.
        both->transform()->SetPosition(step.visible ? Vector3(0, 0, 10) : Vector3(0, 0, -10));
        world.Frame();
        for (MeshRenderer* m : both->GetComponents<MeshRenderer>())
            EXPECT_EQ(m->isVisible(), step.visible)
                << step.change << ", a renderer sharing the object";
    }
}

TEST_F(RendererTest, LayerCullDistancesNeedAllLayers) {
    Camera* camera = MakeCamera({0, 0, 0});
    std::vector<float> few(8, 50.0f);
    camera->SetLayerCullDistances(few);
    EXPECT_EQ(log.Errors(), 1);
    // Eight distances for 32 layers are refused whole, so even layer 0 keeps its zero.
    EXPECT_EQ(camera->layerCullDistances()[0], 0.0f);
}

TEST_F(RendererTest, TrailKeepsPointsForItsLifetime) {
    GameObject* go = GameObject::Create("trail");
    auto* trail = go->AddComponent<TrailRenderer>();
    // Long enough for the four frames below to keep all their points, and short enough for ten
    // still frames to outlast them.
    trail->time = 0.1f;
    for (int i = 0; i < 4; ++i) {
        go->transform()->SetPosition({float(i), 0, 0});
        world.Frame();
    }
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(3), Vector3(3, 0, 0));
    world.RunFrames(10);  // standing still: the trail shrinks away
    EXPECT_EQ(trail->positionCount(), 0);
    // An empty trail begins again with a single point once its object moves.
    go->transform()->SetPosition({3, 0, 1});
    world.Frame();
    EXPECT_EQ(trail->positionCount(), 1);
    // With one point left, index 5 is out of range and logs an error.
    trail->GetPosition(5);
    EXPECT_EQ(log.Errors(), 1);
}

/// Keeps what the last view held of the effects the renderer draws beside meshes.
class EffectsBackend final : public RenderBackend {
  public:
    void DrawView(const RenderView& view) override {
        shadows = static_cast<int>(view.shadows.size());
        // Counted afresh for each view, so the value describes the last one and not a running
        // total.
        particles = 0;
        for (Renderer* r : view.renderers)
            if (auto* p = dynamic_cast<ParticleSystemRenderer*>(r); p && p->particleSystem())
                ++particles;
    }
    // Starts at -1 so that a frame which drew no view can't be mistaken for one that held no
    // shadows.
    int shadows = -1;
    int particles = -1;
};

TEST_F(RendererTest, BlobShadowsAndParticleSystemsReachTheViewWhileEnabled) {
    auto owned = std::make_unique<EffectsBackend>();
    // Taken before the move, because the render system owns the backend afterwards; the pointer is
    // valid while the system keeps it.
    EffectsBackend* backend = owned.get();
    world.System<RenderSystem>().SetBackend(std::move(owned));
    MakeCamera({0, 0, -10});
    GameObject* bus = GameObject::Create("Bus");
    auto* shadow = bus->AddComponent<BlobShadow>();
    GameObject* smoke = GameObject::Create("Smoke");
    smoke->AddComponent<ParticleSystem>()->Emit(3);  // brings its renderer
    world.Frame();
    EXPECT_EQ(backend->shadows, 1);
    EXPECT_EQ(backend->particles, 1);
    shadow->SetEnabled(false);
    world.Frame();
    EXPECT_EQ(backend->shadows, 0);
    shadow->SetEnabled(true);
    // The component itself is enabled again, so here it is the inactive object that must keep the
    // shadow out of the view.
    bus->SetActive(false);
    world.Frame();
    EXPECT_EQ(backend->shadows, 0);
}

}  // namespace
