/*
 * Gathers world-space triangles for baking. FromStaticColliders picks the colliders that stand
 * still and passes them to AddBox or AddMesh, which append to the same two arrays and can be
 * called repeatedly.
 */
#include "engine/ai/NavMeshGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Corner k of a unit box: bit 0 = x, bit 1 = y, bit 2 = z.
constexpr int kBoxFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                 {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};

}  // namespace

void NavMeshGeometry::AddBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size) {
    // Indices are offset by the vertices already present, so earlier shapes stay intact.
    const int first = static_cast<int>(vertices.size());
    const Vector3 half = size * 0.5f;
    for (int k = 0; k < 8; ++k) {
        const Vector3 corner(k & 1 ? half.x : -half.x, k & 2 ? half.y : -half.y,
                             k & 4 ? half.z : -half.z);
        vertices.push_back(toWorld.MultiplyPoint3x4(center + corner));
    }
    for (const auto& face : kBoxFaces) {
        // Splits each face into two triangles. The top face {2, 6, 7, 3} gives 2, 6, 7 and 2, 7,
        // 3, wound so that the normal points up, as the walkable test needs.
        for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + face[i]);
    }
}

void NavMeshGeometry::AddMesh(const Matrix4x4& toWorld, const std::vector<Vector3>& meshVertices,
                              const std::vector<int>& meshTriangles) {
    const int first = static_cast<int>(vertices.size());
    const int count = static_cast<int>(meshVertices.size());
    for (const Vector3& v : meshVertices) vertices.push_back(toWorld.MultiplyPoint3x4(v));
    for (std::size_t t = 0; t + 2 < meshTriangles.size(); t += 3) {
        const int a = meshTriangles[t], b = meshTriangles[t + 1], c = meshTriangles[t + 2];
        // A triangle with an index outside the mesh is dropped; one or two leftover indices at the
        // end are ignored.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        triangles.insert(triangles.end(), {first + a, first + b, first + c});
    }
}

Bounds NavMeshGeometry::bounds() const {
    if (vertices.empty()) return Bounds();
    // Starts at the first vertex, since a default box could pull in a point that is not part of
    // the geometry.
    Bounds box(vertices.front(), Vector3::zero());
    for (const Vector3& v : vertices) box.Encapsulate(v);
    return box;
}

NavMeshGeometry NavMeshGeometry::FromStaticColliders(LayerMask mask) {
    NavMeshGeometry geometry;
    for (Collider* collider : Object::FindObjectsOfType<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger()) continue;
        // Colliders attached to a rigidbody can move, so they are left out.
        if (collider->attachedRigidbody() != nullptr) continue;
        if (!mask.Contains(collider->gameObject()->layer())) continue;
        const Matrix4x4& toWorld = collider->transform()->localToWorldMatrix();
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            geometry.AddBox(toWorld, box->center(), box->size());
        } else if (auto* mesh = dynamic_cast<MeshCollider*>(collider)) {
            geometry.AddMesh(toWorld, mesh->vertices(), mesh->triangles());
        } else {
            // Other shapes are approximated by their bounds, already in world space, hence the
            // identity matrix. Bounds of zero size add nothing.
            const Bounds box = collider->bounds();
            if (box.size() == Vector3::zero()) continue;
            geometry.AddBox(Matrix4x4::identity(), box.center, box.size());
        }
    }
    return geometry;
}

}  // namespace engine
