/*
 * Generates a torus and a two-sided disc as vertex grids with normals and uvs. Both fill plain
 * arrays, let a shared helper settle the winding of each triangle, and hand the arrays over to
 * become a mesh. Because of that helper, the index order in the loops need not be right for every
 * face.
 */
#include "prefabs/RoundMeshes.h"

#include <cmath>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "prefabs/GeneratedMesh.h"

using namespace engine;

namespace scenes {

namespace {

/// Appends the triangle wound so that its front faces `outward`.
void AddFacing(std::vector<int>& triangles, const std::vector<Vector3>& vertices, int a, int b,
               int c, const Vector3& outward) {
    const Vector3& pa = vertices[static_cast<size_t>(a)];
    const Vector3 face = Vector3::Cross(vertices[static_cast<size_t>(b)] - pa,
                                        vertices[static_cast<size_t>(c)] - pa);
    // The cross product gives the side the triangle faces now. If it points against the wanted
    // direction, swapping two corners turns it round; a dot product of zero leaves the order
    // alone.
    if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
}

}  // namespace

// Sweeps a small circle round a large one. The counts are divisors, so neither may be zero, and a
// closed shape needs at least 3 of each. The defaults give 33 × 9 = 297 vertices and 512
// triangles.
std::shared_ptr<Mesh> BuildRing(float radius, float tube, int segments, int sides) {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    // Runs one past the last segment: the closing row repeats the first row's positions but has u
    // = 1, so the texture does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
        const float around =
            Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
        const Vector3 centre(std::cos(around) * radius, std::sin(around) * radius, 0.0f);
        const Vector3 out(std::cos(around), std::sin(around), 0.0f);
        for (int k = 0; k <= sides; ++k) {
            const float turn = Mathf::PI * 2.0f * static_cast<float>(k) / static_cast<float>(sides);
            const Vector3 normal = out * std::cos(turn) + Vector3(0.0f, 0.0f, std::sin(turn));
            // The tube argument is a full thickness, so half of it is the radius.
            vertices.push_back(centre + normal * (tube * 0.5f));
            normals.push_back(normal);
            uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                            static_cast<float>(k) / static_cast<float>(sides));
        }
    }
    std::vector<int> triangles;
    const int row = sides + 1;
    for (int s = 0; s < segments; ++s) {
        for (int k = 0; k < sides; ++k) {
            // Corners of one cell: b is the next segment, c the next side, d both. With 8 sides a
            // row is 9 long, so s = 1, k = 2 gives a = 11, b = 20, c = 12, d = 21.
            const int a = s * row + k, b = (s + 1) * row + k, c = a + 1, d = b + 1;
            // The sum of two opposite corner normals points out of the middle of the cell, which
            // is all the winding test needs.
            const Vector3 outward =
                normals[static_cast<size_t>(a)] + normals[static_cast<size_t>(d)];
            AddFacing(triangles, vertices, a, b, d, outward);
            AddFacing(triangles, vertices, a, d, c, outward);
        }
    }
    return MakeMesh("Ring", std::move(vertices), std::move(normals), std::move(uv),
                    std::move(triangles));
}

// Makes two faces in the same plane, each with its own vertices because their normals are
// opposite.
std::shared_ptr<Mesh> BuildDisc(float radius, int segments) {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const float side : {1.0f, -1.0f}) {
        const Vector3 up(0.0f, side, 0.0f);
        // Where this face's vertices begin: 0 for the upper one and, with 32 segments, 34 for the
        // lower one.
        const int centre = static_cast<int>(vertices.size());
        vertices.push_back(Vector3::zero());
        normals.push_back(up);
        uv.emplace_back(0.5f, 0.5f);
        for (int s = 0; s <= segments; ++s) {
            const float around =
                Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
            const float x = std::cos(around), z = std::sin(around);
            vertices.emplace_back(x * radius, 0.0f, z * radius);
            normals.push_back(up);
            uv.emplace_back(0.5f + 0.5f * x, 0.5f + 0.5f * z);
        }
        // The rim has one vertex more than it has segments, so centre + 2 + s stays within this
        // face even at the last step.
        for (int s = 0; s < segments; ++s)
            AddFacing(triangles, vertices, centre, centre + 1 + s, centre + 2 + s, up);
    }
    return MakeMesh("Disc", std::move(vertices), std::move(normals), std::move(uv),
                    std::move(triangles));
}

}  // namespace scenes
