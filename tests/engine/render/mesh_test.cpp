/*
 * Checks that a mesh keeps its vertices, triangles and other channels consistent, and that its
 * bounds follow each accepted write. A write that doesn't fit is refused whole: it logs an error
 * and leaves contentVersion and the data as they were. The swap calls exchange storage with the
 * caller, which lets a mesh be rewritten each frame without allocating. Further tests cover
 * unreadable meshes, the built-in primitives and the private copy a MeshFilter makes.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "TestWorld.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace {

using MeshTest = testing_support::WorldTest;

// The vertices are set before the triangles, because an index is refused when its vertex doesn't
// exist yet.
std::shared_ptr<Mesh> Triangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "tri";
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

TEST_F(MeshTest, BoundsFollowEveryVertexWrite) {
    auto mesh = Triangle();
    EXPECT_EQ(mesh->bounds().min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 0, 1));
    mesh->SetVertices({{-2, 1, 0}, {0, 3, 1}, {1, 0, -4}});
    // Each axis is taken separately, so the corner (-2, 0, -4) mixes values from different
    // vertices.
    EXPECT_EQ(mesh->bounds().min(), Vector3(-2, 0, -4));
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 3, 1));
    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(mesh->bounds().size(), Vector3::zero());
}

TEST_F(MeshTest, RefusesDataThatDisagreesWithTheVertices) {
    auto mesh = Triangle();
    const auto before = mesh->contentVersion();
    mesh->SetTriangles({0, 1, 3});  // no vertex 3
    mesh->SetTriangles({0, 1});     // not a whole triangle
    // One normal, and below it two UVs, can't cover three vertices.
    mesh->SetNormals({Vector3::up()});
    mesh->SetUV({{0, 0}, {1, 1}});
    mesh->SetVertices({{0, 0, 0}, {1, 1, 1}});  // triangle uses vertex 2
    EXPECT_EQ(log.Errors(), 5);
    EXPECT_EQ(mesh->contentVersion(), before);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_TRUE(mesh->normals().empty());
}

TEST_F(MeshTest, SwappedArraysReplaceEveryChannelAndHandTheOldOnesBack) {
    auto mesh = Triangle();
    MeshArrays quad;
    quad.vertices = {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}};
    quad.colors.assign(4, Color::red());
    quad.triangles = {0, 1, 2, 0, 2, 3};
    // An exchange, not a copy: quad comes back with the old triangle. Its colours come back empty
    // because the triangle had none, so no old channel stays behind in the mesh.
    mesh->SwapArrays(quad);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->colors().size(), 4u);
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(mesh->bounds().max(), Vector3(2, 0, 2));
    EXPECT_EQ(quad.vertices.size(), 3u);
    EXPECT_EQ(quad.triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(quad.colors.empty());

    // A set that does not fit together is refused whole.
    struct Case {
        const char* what;
        MeshArrays arrays;
    };
    const std::vector<Vector3> two{{0, 0, 0}, {1, 0, 0}};
    // Each set has two vertices and breaks one rule: one normal, one UV, an index of 2, or two
    // indices instead of three.
    const Case cases[] = {
        {"normals", {two, {Vector3::up()}, {}, {}, {}, {}}},
        {"uv", {two, {}, {}, {}, {{0, 0}}, {}}},
        {"index", {two, {}, {}, {}, {}, {0, 1, 2}}},
        {"whole triangles", {two, {}, {}, {}, {}, {0, 1}}},
    };
    for (const Case& c : cases) {
        // SwapArrays changes its argument, so each constant case is copied first.
        MeshArrays arrays = c.arrays;
        const auto before = mesh->contentVersion();
        mesh->SwapArrays(arrays);
        EXPECT_EQ(mesh->contentVersion(), before) << c.what;
        EXPECT_EQ(mesh->vertexCount(), 4) << c.what;
        // The refused arrays stay with the caller; four vertices here would mean the swap took
        // place.
        EXPECT_EQ(arrays.vertices.size(), 2u) << c.what;
    }
    EXPECT_EQ(log.Errors(), 4);
}

TEST_F(MeshTest, ArraysRewrittenAndSwappedEveryFrameAllocateNothingOnceWarm) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted";
    auto mesh = std::make_shared<Mesh>();
    MeshArrays spare;
    auto frame = [&](size_t quads) {
        spare.vertices.assign(quads * 4, Vector3::one());
        spare.uv.assign(quads * 4, Vector2());
        // Index 0 is valid for any mesh with vertices, so these triangles are accepted at every
        // size used.
        spare.triangles.assign(quads * 6, 0);
        mesh->SwapArrays(spare);
    };
    // Two sets of storage take turns, one in the mesh and one in spare, so it takes two calls
    // before both have room for 100 quads.
    frame(100);
    frame(100);
    const long before = testing_support::AllocationCount();
    // No size exceeds the 100 quads already reserved. The last call leaves 100 x 4 = 400 vertices.
    for (size_t quads : {100u, 40u, 90u, 100u}) frame(quads);
    EXPECT_EQ(testing_support::AllocationCount(), before);
    EXPECT_EQ(mesh->vertexCount(), 400);
}

TEST_F(MeshTest, VerticesSwappedInPassAfterPassAllocateNothingAndAWrongCountIsRefused) {
    auto mesh = Triangle();
    std::vector<Vector3> spare;
    auto bend = [&](float lift) {
        // After a swap, spare holds the previous vertices, so its capacity is used again here.
        spare.assign(mesh->vertices().begin(), mesh->vertices().end());
        for (Vector3& v : spare) v.y = lift;
        mesh->SwapVertices(spare);
    };
    // Warms both buffers, the mesh's and the spare one, before counting starts.
    bend(1.0f);
    bend(2.0f);
    const long before = testing_support::AllocationCount();
    for (float lift : {3.0f, 4.0f, 5.0f}) bend(lift);
    // Only this check needs the counter; the others hold without it.
    if (testing_support::AllocationsCounted()) {
        EXPECT_EQ(testing_support::AllocationCount(), before);
    }
    EXPECT_EQ(mesh->bounds().max().y, 5.0f);
    EXPECT_EQ(spare.size(), 3u);

    std::vector<Vector3> two{{0, 0, 0}, {1, 0, 0}};
    const auto version = mesh->contentVersion();
    // Unlike SetVertices, this call doesn't accept a new count, even a smaller one.
    mesh->SwapVertices(two);
    EXPECT_EQ(mesh->contentVersion(), version);
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(two.size(), 2u);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(MeshTest, OtherChannelsFollowANewVertexCount) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
    mesh->SetColors({Color::red(), Color::red()});
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The colours grow from two to three along with the vertices, and the existing ones keep their
    // place.
    ASSERT_EQ(mesh->colors().size(), 3u);
    EXPECT_EQ(mesh->colors()[0], Color::red());
}

TEST_F(MeshTest, UnreadableMeshRefusesReadsButKeepsItsBounds) {
    auto mesh = Triangle();
    mesh->SetReadable(false);
    EXPECT_TRUE(mesh->vertices().empty());
    EXPECT_TRUE(log.Contains("Not allowed to access vertices on mesh 'tri' (isReadable is false)"));
    // The count and the bounds stay available, although the vertex array reads as empty.
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 0, 1));
}

TEST_F(MeshTest, TheRenderersViewReadsAnUnreadableMeshAndLeavesItUnreadable) {
    auto mesh = Triangle();
    mesh->SetReadable(false);
    const Mesh& locked = *mesh;
    // Reads the geometry without switching isReadable on, not even for a moment that would leave
    // it changed, and without logging an error.
    const detail::MeshGeometry data = detail::GeometryOf(locked);
    EXPECT_EQ(data.vertices.size(), 3u);
    EXPECT_EQ(data.triangles.size(), 3u);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_FALSE(mesh->isReadable());
}

TEST_F(MeshTest, RecalculatedNormalsFaceOutOfEveryPrimitive) {
    for (PrimitiveType type :
         {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
          PrimitiveType::Cube, PrimitiveType::Plane, PrimitiveType::Quad}) {
        auto mesh = Primitives::CreateMesh(type);
        SCOPED_TRACE(mesh->name);
        ASSERT_GT(mesh->triangles().size(), 0u);
        // A copy, because RecalculateNormals overwrites the array it came from.
        const auto authored = mesh->normals();
        mesh->RecalculateNormals();
        const auto& computed = mesh->normals();
        ASSERT_EQ(computed.size(), authored.size());
        // Walks the indices rather than the vertices. For unit normals, a dot product above 0.5
        // means less than 60 degrees apart, so an inward normal fails.
        for (int i : mesh->triangles())  // a pole's seam copy lies on no triangle
            ASSERT_GT(Vector3::Dot(computed[size_t(i)], authored[size_t(i)]), 0.5f)
                << "vertex " << i;
    }
}

TEST_F(MeshTest, PrimitiveSizes) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    for (const Case& c :
         {Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}},
          Case{PrimitiveType::Capsule, {1, 2, 1}}, Case{PrimitiveType::Cylinder, {1, 2, 1}},
          Case{PrimitiveType::Plane, {10, 0, 10}}, Case{PrimitiveType::Quad, {1, 1, 0}}}) {
        auto mesh = Primitives::SharedMesh(c.type);
        SCOPED_TRACE(mesh->name);
        EXPECT_EQ(mesh->bounds().size(), c.size);
        EXPECT_EQ(mesh->bounds().center, Vector3::zero());
    }
}

TEST_F(MeshTest, FilterCopiesTheSharedMeshOnceOnFirstAccess) {
    auto shared = Triangle();
    auto* filter = GameObject::Create("body")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    auto own = filter->mesh();
    // The first access swaps the shared mesh for a copy, and from then on sharedMesh() returns
    // that copy too.
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "tri Instance");
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    // Writes to the copy; the bounds of the original must not move.
    own->SetVertices({{0, 0, 0}, {0, 0, 5}, {5, 0, 0}});
    EXPECT_EQ(shared->bounds().max(), Vector3(1, 0, 1));
}

TEST_F(MeshTest, FilterWithoutMeshMakesAnEmptyOne) {
    auto* filter = GameObject::Create("skid")->AddComponent<MeshFilter>();
    ASSERT_TRUE(filter->mesh());
    EXPECT_EQ(filter->mesh()->vertexCount(), 0);
}

}  // namespace
