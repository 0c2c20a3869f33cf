#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/host/GpuCache.h"

namespace engine {

class Mesh;

/// A mesh's copy in graphics memory, as the uploader made it.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
};

/// Moves mesh data to the graphics card. The window's renderer uses OpenGL; tests count.
class MeshUploader {
  public:
    virtual ~MeshUploader() = default;
    /// Writes the mesh into `gpu`, creating its buffers when it has none yet.
    virtual void Upload(Mesh& mesh, GpuMesh& gpu) = 0;
    virtual void Release(GpuMesh& gpu) = 0;
};

/// The GPU copies of the meshes being drawn (see GpuCache).
class MeshCache : public GpuCache<Mesh, GpuMesh, MeshUploader> {
  public:
    using GpuCache::GpuCache;
    /// The GPU copy to draw `mesh` with; null for no mesh or one without triangles.
    const GpuMesh* Prepare(const std::shared_ptr<Mesh>& mesh);
};

/// The interleaved vertex data the renderer uploads: per vertex position (3 floats), normal
/// (3, zero when the mesh has none), colour (4, white when it has none) and uv (2, zero when
/// it has none); indices as they are. Reads meshes that code may not read (isReadable false)
/// without changing that flag.
void PackMesh(const Mesh& mesh, std::vector<float>& vertices, std::vector<std::uint32_t>& indices);
constexpr int kPackedFloatsPerVertex = 12;

}  // namespace engine
