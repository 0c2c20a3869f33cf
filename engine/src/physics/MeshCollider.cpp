/*
 * Holds a triangle mesh and turns it into a Bullet shape, either a convex hull or a triangle tree.
 * The setters replace the data and mark the shape as changed; BuildShape later reads that data
 * with the scale it is given.
 */
#include "engine/physics/MeshCollider.h"

#include "BulletMath.h"
#include "ColliderState.h"
#include "ShapeHelpers.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

using detail::BoxVolume;
using detail::Hull;
using detail::ShapeBuild;

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    MarkShapeChanged();
}

// The whole input is checked before anything is stored, so a refused mesh leaves the old one
// intact. With 4 vertices, indices 0 to 3 pass. Empty lists pass too: no vertices means no shape,
// and vertices without triangles give a hull.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    const int count = static_cast<int>(vertices.size());
    bool valid = triangles.size() % 3 == 0;
    for (int index : triangles) valid = valid && index >= 0 && index < count;
    for (const Vector3& v : vertices) valid = valid && Vector3::IsFinite(v);
    if (!valid) {
        Debug::LogError("MeshCollider on " + gameObject()->name +
                        " was given a broken mesh (bad index, count or vertex); kept the old one");
        return;
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    MarkShapeChanged();
}

Bounds MeshCollider::LocalBounds() const {
    if (vertices_.empty()) return Bounds();
    // Starts at the first vertex and not at the origin, which may lie outside the mesh.
    Bounds b(vertices_.front(), Vector3::zero());
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    return b;
}

void MeshCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (vertices_.empty()) return;
    const bool hull = convex_ || triangles_.empty() || out.forDynamicBody;
    if (!convex_ && out.forDynamicBody)
        Debug::LogError("MeshCollider on " + gameObject()->name +
                        " is not convex on a moving Rigidbody; it collides as its convex hull");
    if (hull) {
        out.shape = Hull(vertices_, scale);
        // This is an estimate from the hull's box; ApplyMassProperties shares the body's mass by
        // it.
        out.volume = BoxVolume(*out.shape) * 0.6f;
        return;
    }
    out.floats.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        const Vector3 p = Vector3::Scale(v, scale);
        out.floats.insert(out.floats.end(), {p.x, p.y, p.z});
    }
    // Bullet's vertex array points into these buffers without copying, so they live in out beside
    // the shape and must not be resized afterwards.
    out.indices = triangles_;
    auto mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(out.indices.size() / 3), out.indices.data(), 3 * sizeof(int),
        static_cast<int>(vertices_.size()), out.floats.data(), 3 * sizeof(float));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The tree shape refers to the mesh, which therefore has to outlive it.
    out.mesh = std::move(mesh);
}

}  // namespace engine
