#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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

/// The GPU copies of the meshes being drawn: a mesh is uploaded the first time it is drawn and
/// again only after its content changed (its content version moved); the copies of meshes
/// that no longer exist are released. Keyed by the mesh's address and checked against a weak
/// reference, so a new mesh at a freed address is never drawn with the old one's data.
class MeshCache {
  public:
    explicit MeshCache(MeshUploader& uploader) : uploader_(uploader) {}
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// The GPU copy to draw `mesh` with; null for no mesh or one without triangles.
    const GpuMesh* Prepare(const std::shared_ptr<Mesh>& mesh);
    /// Releases the copies of meshes that are gone; the renderer calls it once per frame.
    void ReleaseUnused();
    void ReleaseAll();

    int size() const { return static_cast<int>(entries_.size()); }
    /// Uploads made so far.
    long long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };

    MeshUploader& uploader_;
    std::unordered_map<const Mesh*, Entry> entries_;
    long long uploads_ = 0;
};

/// The interleaved vertex data the renderer uploads: per vertex position (3 floats), normal
/// (3, zero when the mesh has none), colour (4, white when it has none) and uv (2, zero when
/// it has none); indices as they are. Reads meshes that code may not read (isReadable false)
/// without changing that flag.
void PackMesh(const Mesh& mesh, std::vector<float>& vertices, std::vector<std::uint32_t>& indices);
constexpr int kPackedFloatsPerVertex = 12;

}  // namespace engine
