/*
 * Builds a box mesh face by face: a table gives the axes and measures of the faces, and one loop
 * lays a grid of vertices, normals and texture coordinates over each before joining it into
 * triangles. The overload without texture areas passes default ones to the full version. Faces
 * share no vertices, which keeps the edges hard and lets the texture differ from face to face.
 */
#include "prefabs/SubdividedBox.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/Vector2.h"
#include "prefabs/GeneratedMesh.h"

using engine::Vector2;
using engine::Vector3;

namespace scenes {

namespace {

struct Face {
    Vector3 normal, u, v;  ///< unit axes with u × v = normal, so the cells wind clockwise
    float width, height;   ///< m along u and v
    float depth;           ///< m from the centre to the face
};

// Rounds up, so cells come out no wider than `cell`: 1 m at 0.3 m gives 4 cells of 0.25 m. A zero
// length still gets one cell; `cell` must be above zero, as it divides.
int Cells(float length, float cell) {
    return std::max(1, static_cast<int>(std::ceil(length / cell)));
}

}  // namespace

std::shared_ptr<engine::Mesh> BuildSubdividedBox(const Vector3& size, float cell) {
    return BuildSubdividedBox(size, cell, BoxFaceUvs{});
}

std::shared_ptr<engine::Mesh> BuildSubdividedBox(const Vector3& size, float cell,
                                                 const BoxFaceUvs& uvs) {
    const Vector3 h = size * 0.5f;
    // The rows must keep the order of BoxFaceUvs, because the loop pairs face k with area k.
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, size.z, size.y, h.x},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, size.z, size.y, h.x},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, size.x, size.z, h.y},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, size.x, size.z, h.y},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, size.x, size.y, h.z},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, size.x, size.y, h.z},
    };
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (size_t k = 0; k < std::size(faces); ++k) {
        const Face& f = faces[k];
        const FaceUv& area = uvs[k];
        const int nu = Cells(f.width, cell), nv = Cells(f.height, cell);
        // Triangle indices count over the whole mesh, so the face's start is taken before its own
        // vertices are added.
        const int first = static_cast<int>(vertices.size());
        for (int j = 0; j <= nv; ++j) {
            for (int i = 0; i <= nu; ++i) {
                const float a = static_cast<float>(i) / static_cast<float>(nu);
                const float b = static_cast<float>(j) / static_cast<float>(nv);
                vertices.push_back(f.normal * f.depth + f.u * ((a - 0.5f) * f.width) +
                                   f.v * ((b - 0.5f) * f.height));
                normals.push_back(f.normal);
                uv.push_back({area.min.x + a * (area.max.x - area.min.x),
                              area.min.y + b * (area.max.y - area.min.y)});
            }
        }
        for (int j = 0; j < nv; ++j) {
            for (int i = 0; i < nu; ++i) {
                // With nu = 2 a row holds 3 vertices, so the first cell has p = 0 and q = 3 and
                // yields the triangles 0 1 3 and 1 4 3.
                const int p = first + j * (nu + 1) + i;
                const int q = p + nu + 1;
                triangles.insert(triangles.end(), {p, p + 1, q, p + 1, q + 1, q});
            }
        }
    }
    return MakeMesh("Subdivided Box", std::move(vertices), std::move(normals), std::move(uv),
                    std::move(triangles));
}

}  // namespace scenes
