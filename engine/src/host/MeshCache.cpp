/*
 * Prepares meshes for drawing: it hides meshes without indices from the caller and flattens
 * separate vertex arrays into one interleaved float stream plus 32-bit indices.
 */
#include "engine/host/MeshCache.h"

#include "engine/render/Mesh.h"

namespace engine {

// The base cache does the work and may give null; a mesh with no indices is turned into null as
// well, so one check by the caller covers both.
const GpuMesh* MeshCache::Prepare(const std::shared_ptr<Mesh>& mesh) {
    const GpuMesh* gpu = GpuCache::Prepare(mesh);
    return gpu && gpu->indexCount > 0 ? gpu : nullptr;
}

void PackMesh(const Mesh& mesh, std::vector<float>& vertices, std::vector<std::uint32_t>& indices) {
    // A mesh given up by code keeps its data for the renderer.
    const detail::MeshGeometry data = detail::GeometryOf(mesh);
    const auto& positions = data.vertices;
    const auto& normals = data.normals;
    const auto& colors = data.colors;
    const auto& uv = data.uv;
    const auto& triangles = data.triangles;
    // An optional array counts only when it has one entry per vertex. Otherwise its place is
    // filled with a default, a zero normal, white or a zero uv, so the layout stays the same.
    const bool hasNormals = normals.size() == positions.size();
    const bool hasColors = colors.size() == positions.size();
    const bool hasUv = uv.size() == positions.size();

    vertices.clear();
    vertices.reserve(positions.size() * kPackedFloatsPerVertex);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 n = hasNormals ? normals[i] : Vector3::zero();
        const Color c = hasColors ? colors[i] : Color::white();
        const Vector2 t = hasUv ? uv[i] : Vector2{};
        // The order is position 3, normal 3, colour 4, uv 2, which makes 12 floats per vertex.
        vertices.insert(vertices.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y,
                                         n.z, c.r, c.g, c.b, c.a, t.x, t.y});
    }
    indices.clear();
    indices.reserve(triangles.size());
    for (int index : triangles) indices.push_back(static_cast<std::uint32_t>(index));
}

}  // namespace engine
