/*
 * Checks when the mesh cache uploads, reuses and releases GPU copies, with a fake uploader in
 * place of a graphics device. Prepare passes a new or changed mesh to Upload and otherwise returns
 * the copy it has; the fake packs the mesh for real, so the tests can look at the data as well as
 * the calls. The cache does not keep meshes alive, so copies of destroyed ones go when
 * ReleaseUnused, ReleaseAll or the cache's destructor runs. The last test calls the packing
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestWorld.h"
#include "engine/host/MeshCache.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {

using engine::GpuMesh;
using engine::Mesh;
using engine::MeshCache;

/// Hands out numbered buffers and remembers what it was asked to do.
class CountingUploader : public engine::MeshUploader {
  public:
    void Upload(Mesh& mesh, GpuMesh& gpu) override {
        // A handle is given out only when there is none yet, so an unchanged number after a second
        // upload proves that the buffers were reused.
        if (!gpu.vertexArray) gpu.vertexArray = ++lastHandle;
        engine::PackMesh(mesh, vertices, indices);
        gpu.indexCount = static_cast<int>(indices.size());
        ++uploads;
    }
    void Release(GpuMesh& gpu) override {
        // Recorded before the reset below, which clears the handle.
        released.push_back(gpu.vertexArray);
        gpu = {};
    }

    unsigned lastHandle = 0;
    int uploads = 0;
    std::vector<unsigned> released;
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
};

class MeshCacheTest : public testing_support::WorldTest {
  protected:
    CountingUploader uploader;
    // Declared after the uploader and so destroyed before it: the cache's destructor still calls
    // Release on the uploader.
    MeshCache cache{uploader};
};

TEST_F(MeshCacheTest, AMeshIsUploadedOnceUntilItChanges) {
    auto cube = engine::Primitives::CreateMesh(engine::PrimitiveType::Cube);
    const GpuMesh* first = cache.Prepare(cube);
    ASSERT_NE(first, nullptr);
    // Six faces of two triangles with three indices each.
    EXPECT_EQ(first->indexCount, 36);
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(cache.Prepare(cube), first);
    EXPECT_EQ(uploader.uploads, 1);

    // New content goes into the same buffers.
    auto vertices = cube->vertices();
    vertices[0].x += 1.0f;
    // Changing the local copy does nothing by itself; setting it on the mesh is what makes the
    // cache see new content.
    cube->SetVertices(vertices);
    const GpuMesh* again = cache.Prepare(cube);
    EXPECT_EQ(uploader.uploads, 2);
    EXPECT_EQ(again->vertexArray, first->vertexArray);
    EXPECT_EQ(cache.Prepare(cube), again);
    EXPECT_EQ(uploader.uploads, 2);
    EXPECT_EQ(cache.uploads(), 2);
}

TEST_F(MeshCacheTest, SharedMeshesShareOneCopy) {
    auto shared = engine::Primitives::SharedMesh(engine::PrimitiveType::Sphere);
    auto alias = shared;
    // Both pointers lead to the same Mesh, and the cache goes by the mesh and not by the pointer
    // passed in.
    EXPECT_EQ(cache.Prepare(shared), cache.Prepare(alias));
    EXPECT_EQ(cache.size(), 1);
    EXPECT_EQ(uploader.uploads, 1);
}

TEST_F(MeshCacheTest, NothingToDrawGivesNull) {
    EXPECT_EQ(cache.Prepare(nullptr), nullptr);
    EXPECT_EQ(uploader.uploads, 0);
    auto empty = std::make_shared<Mesh>();
    EXPECT_EQ(cache.Prepare(empty), nullptr);
    EXPECT_EQ(cache.Prepare(empty), nullptr);
    EXPECT_EQ(uploader.uploads, 1);  // looked at once, not every frame
}

TEST_F(MeshCacheTest, CopiesOfGoneMeshesAreReleased) {
    auto kept = engine::Primitives::CreateMesh(engine::PrimitiveType::Cube);
    auto dropped = engine::Primitives::CreateMesh(engine::PrimitiveType::Quad);
    cache.Prepare(kept);
    // The handle is copied out at once because the cache's entry is gone after ReleaseUnused.
    const unsigned droppedHandle = cache.Prepare(dropped)->vertexArray;
    dropped.reset();
    cache.ReleaseUnused();
    EXPECT_EQ(uploader.released, (std::vector<unsigned>{droppedHandle}));
    EXPECT_EQ(cache.size(), 1);
    // A second pass finds nothing more to free, so no handle is released twice.
    cache.ReleaseUnused();
    EXPECT_EQ(uploader.released.size(), 1u);
    cache.ReleaseAll();
    EXPECT_EQ(uploader.released.size(), 2u);
    EXPECT_EQ(cache.size(), 0);
}

TEST_F(MeshCacheTest, ANewMeshAtAFreedAddressIsUploadedAfresh) {
    // Allocated apart from their control blocks, so the cache's weak reference does not hold
    // the memory of a destroyed mesh.
    std::shared_ptr<Mesh> first(new Mesh);
    // Both meshes get the same calls in the same order, so neither address nor content version can
    // tell them apart; the cache has to notice that the first one has expired.
    first->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    first->SetTriangles({0, 1, 2});
    cache.Prepare(first);
    const Mesh* address = first.get();
    first.reset();
    // The allocator hands the freed block straight back; a second mesh with the same
    // content version lands where the first one was.
    std::shared_ptr<Mesh> second(new Mesh);
    second->SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}});
    second->SetTriangles({0, 1, 2});
    // Reuse of the address is up to the allocator; without it the case does not arise, so the test
    // is skipped and not failed.
    if (second.get() != address) GTEST_SKIP() << "the allocator did not reuse the address";
    cache.Prepare(second);
    EXPECT_EQ(uploader.uploads, 2);
    // Each vertex takes 12 floats with y at offset 1, so this is index 13. It is 2 for the second
    // mesh and would still be 1 had the old copy been kept.
    EXPECT_FLOAT_EQ(uploader.vertices[engine::kPackedFloatsPerVertex + 1], 2.0f);  // y of vertex 1
}

TEST_F(MeshCacheTest, DestroyingTheCacheReleasesEverything) {
    auto cube = engine::Primitives::CreateMesh(engine::PrimitiveType::Cube);
    {
        MeshCache local(uploader);
        local.Prepare(cube);
    }
    // The fixture's own cache never prepared anything, so the one release comes from local.
    EXPECT_EQ(uploader.released.size(), 1u);
}

TEST_F(MeshCacheTest, PackingReadsLockedMeshesAndFillsMissingChannels) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    mesh->SetTriangles({0, 2, 1});
    mesh->SetReadable(false);
    std::vector<float> v;
    std::vector<std::uint32_t> i;
    const Mesh& locked = *mesh;  // the renderer reads without writing the mesh
    engine::PackMesh(locked, v, i);
    EXPECT_FALSE(mesh->isReadable());
    // Reading a locked mesh must work without an error line and without unlocking it.
    EXPECT_EQ(log.Errors(), 0);
    ASSERT_EQ(v.size(), 3u * engine::kPackedFloatsPerVertex);
    EXPECT_EQ(i, (std::vector<std::uint32_t>{0, 2, 1}));
    // Second vertex: position, no normal, white, no uv.
    const float* second = v.data() + engine::kPackedFloatsPerVertex;
    // The 12 floats are three for position, three for the normal, four for colour and two for uv.
    // A missing normal or uv is filled with zeros, a missing colour with opaque white.
    EXPECT_EQ(std::vector<float>(second, second + engine::kPackedFloatsPerVertex),
              (std::vector<float>{4, 5, 6, 0, 0, 0, 1, 1, 1, 1, 0, 0}));

    mesh->SetReadable(true);
    mesh->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 0, 1}});
    mesh->SetColors({engine::Color::red(), engine::Color::green(), engine::Color::blue()});
    mesh->SetUV({{0, 0}, {1, 0}, {0.25f, 0.75f}});
    engine::PackMesh(*mesh, v, i);
    // The third vertex is compared because its normal, colour and uv all differ from the values
    // used for missing channels.
    const float* third = v.data() + 2 * engine::kPackedFloatsPerVertex;
    EXPECT_EQ(std::vector<float>(third, third + engine::kPackedFloatsPerVertex),
              (std::vector<float>{7, 8, 9, 0, 0, 1, 0, 0, 1, 1, 0.25f, 0.75f}));
}

}  // namespace
