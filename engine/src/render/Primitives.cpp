/*
 * Generates the basic shapes as meshes and sets up objects that show them. Each shape function
 * fills a Builder with vertices and faces; the Builder settles the winding from the normals and
 * hands the arrays to a Mesh. CreateMesh builds a new mesh on each call, while SharedMesh keeps
 * one per type. Create uses the shared mesh and one common material, so changing either directly
 * shows on every object that uses it.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr int kSegments = 24;  ///< around the Y axis
constexpr int kRings = 16;     ///< pole to pole; even, so a capsule splits at the equator

// Collects one mesh. A vertex needs its normal before it is used in a triangle, and Finish moves
// the arrays out, so a Builder serves only once.
struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(Vector3 p, Vector3 n, Vector2 t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }

    /// Adds the triangle turned so that it is clockwise seen from the side its normals face;
    /// triangles without area are left out.
    void Triangle(int a, int b, int c) {
        const Vector3 face = Vector3::Cross(vertices[size_t(b)] - vertices[size_t(a)],
                                            vertices[size_t(c)] - vertices[size_t(a)]);
        // The squared length of the cross product is the square of twice the area. This drops the
        // triangles at a sphere's poles, where a whole row of vertices falls on one point.
        if (face.sqrMagnitude() < 1e-14f) return;
        const Vector3 n = normals[size_t(a)] + normals[size_t(b)] + normals[size_t(c)];
        // A negative dot product means the face points against its normals; swapping two corners
        // turns it round. Callers can therefore give corners in either direction.
        if (Vector3::Dot(face, n) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // The corners must follow each other round the edge, because the quad is split along the line
    // from a to c.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        // Positions have to go first: the mesh checks the other channels and the indices against
        // their count.
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// A unit vector, so it serves as the normal and, halved, as the position. theta runs from 0 at the
// top pole to pi at the bottom; theta pi/2 with phi 0 gives (1, 0, 0).
Vector3 OnSphere(float theta, float phi) {
    return {Mathf::Sin(theta) * Mathf::Cos(phi), Mathf::Cos(theta),
            Mathf::Sin(theta) * Mathf::Sin(phi)};
}

/// Rows of a sphere of radius 0.5 from the top pole down. With `capsuleOffset` the upper half is
/// raised and the lower half lowered by it, the equator row doubled between them.
std::shared_ptr<Mesh> Rounded(const char* name, float capsuleOffset) {
    Builder b;
    std::vector<int> rowStart;
    auto addRow = [&](int ring, float yOffset) {
        // Pushed before the vertices are added, because v is worked out from the number of rows so
        // far. A sphere has 17 rows and a capsule 18, so dividing by 16 or 17 takes v from 1 at
        // the top to 0.
        rowStart.push_back(static_cast<int>(b.vertices.size()));
        const float theta = Mathf::PI * ring / kRings;
        // Each row has 25 vertices for 24 segments: the first and last share a place but have u 0
        // and 1, so the texture closes without running backwards.
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.0f * Mathf::PI * s / kSegments;
            const Vector3 n = OnSphere(theta, phi);
            const float v = 1.0f - static_cast<float>(rowStart.size() - 1) /
                                       static_cast<float>(kRings + (capsuleOffset > 0 ? 1 : 0));
            b.Add(n * 0.5f + Vector3(0, yOffset, 0), n, {float(s) / kSegments, v});
        }
    };
    for (int ring = 0; ring <= kRings; ++ring) {
        // With an offset of 0.5 the equator is written at heights 0.5 and -0.5. The quads between
        // these two rows form the straight wall, and the capsule reaches from -1 to 1.
        if (capsuleOffset > 0 && ring == kRings / 2) {
            addRow(ring, capsuleOffset);
            addRow(ring, -capsuleOffset);
        } else {
            addRow(ring, ring < kRings / 2 ? capsuleOffset : -capsuleOffset);
        }
    }
    for (size_t r = 0; r + 1 < rowStart.size(); ++r)
        for (int s = 0; s < kSegments; ++s) {
            const int a = rowStart[r] + s, c = rowStart[r + 1] + s;
            b.Quad(a, a + 1, c + 1, c);
        }
    return b.Finish(name);
}

std::shared_ptr<Mesh> Cube() {
    Builder b;
    const std::array<Vector3, 6> normals = {Vector3::right(), Vector3::left(),    Vector3::up(),
                                            Vector3::down(),  Vector3::forward(), Vector3::back()};
    // Each face gets its own four vertices, 24 in all, because corners shared between faces could
    // not have flat normals.
    for (const Vector3& n : normals) {
        // Two axes spanning the face, so the four corners go round it in order.
        const Vector3 u = Mathf::Abs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
        // n and u are perpendicular unit vectors, so v is one too. For the top face u is (1, 0, 0)
        // and v is (0, 0, -1), which puts i0 at (-0.5, 0.5, 0.5).
        const Vector3 v = Vector3::Cross(n, u);
        const Vector3 c = n * 0.5f;
        const int i0 = b.Add(c - u * 0.5f - v * 0.5f, n, {0, 0});
        const int i1 = b.Add(c + u * 0.5f - v * 0.5f, n, {1, 0});
        const int i2 = b.Add(c + u * 0.5f + v * 0.5f, n, {1, 1});
        const int i3 = b.Add(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> Cylinder() {
    Builder b;
    // h is half the height: the cylinder is 1 wide and 2 high, centred on the origin.
    const float r = 0.5f, h = 1.0f;
    for (int s = 0; s < kSegments; ++s) {
        const float p0 = 2.0f * Mathf::PI * s / kSegments,
                    p1 = 2.0f * Mathf::PI * (s + 1) / kSegments;
        const Vector3 n0{Mathf::Cos(p0), 0, Mathf::Sin(p0)}, n1{Mathf::Cos(p1), 0, Mathf::Sin(p1)};
        const float u0 = float(s) / kSegments, u1 = float(s + 1) / kSegments;
        // Neighbouring segments repeat the vertices on their common edge, with equal outward
        // normals, so the wall still looks round.
        const int a = b.Add(n0 * r + Vector3(0, h, 0), n0, {u0, 1});
        const int c = b.Add(n1 * r + Vector3(0, h, 0), n1, {u1, 1});
        const int d = b.Add(n1 * r - Vector3(0, h, 0), n1, {u1, 0});
        const int e = b.Add(n0 * r - Vector3(0, h, 0), n0, {u0, 0});
        b.Quad(a, c, d, e);
    }
    for (float side : {1.0f, -1.0f}) {
        const Vector3 n{0, side, 0};
        // The caps have vertices of their own with normals along the axis, which keeps the rim a
        // hard edge.
        const int centre = b.Add({0, side * h, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s < kSegments; ++s) {
            const float p0 = 2.0f * Mathf::PI * s / kSegments,
                        p1 = 2.0f * Mathf::PI * (s + 1) / kSegments;
            const int i0 = b.Add({Mathf::Cos(p0) * r, side * h, Mathf::Sin(p0) * r}, n,
                                 {0.5f + Mathf::Cos(p0) * 0.5f, 0.5f + Mathf::Sin(p0) * 0.5f});
            const int i1 = b.Add({Mathf::Cos(p1) * r, side * h, Mathf::Sin(p1) * r}, n,
                                 {0.5f + Mathf::Cos(p1) * 0.5f, 0.5f + Mathf::Sin(p1) * 0.5f});
            // Both caps list their corners in the same order; Triangle turns those of the cap that
            // would face inwards.
            b.Triangle(centre, i0, i1);
        }
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Grid(const char* name, float size, int cells, bool facingUp) {
    Builder b;
    const Vector3 n = facingUp ? Vector3::up() : Vector3::back();
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            // Both run from -0.5 to 0.5, which centres the grid on the origin. cells must be at
            // least 1, as it is the divisor.
            const float fx = float(x) / cells - 0.5f, fz = float(z) / cells - 0.5f;
            const Vector3 p =
                facingUp ? Vector3(fx * size, 0, fz * size) : Vector3(fx * size, fz * size, 0);
            b.Add(p, n, {float(x) / cells, float(z) / cells});
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Rows are cells + 1 vertices long. With 10 cells, x = 2 and z = 1 give a = 13, and
            // the quad uses 13, 14, 25 and 24.
            const int a = z * (cells + 1) + x;
            b.Quad(a, a + 1, a + cells + 2, a + cells + 1);
        }
    return b.Finish(name);
}

}  // namespace

std::shared_ptr<Mesh> Primitives::CreateMesh(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return Rounded("Sphere", 0.0f);
        case PrimitiveType::Capsule:
            return Rounded("Capsule", 0.5f);
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Plane:
            return Grid("Plane", 10.0f, 10, true);
        case PrimitiveType::Quad:
            return Grid("Quad", 1.0f, 1, false);
    }
    // Reached only for a value outside the listed types.
    return Cube();
}

// The type's number is the slot index, so it must be below 6. A mesh is built on first request and
// then kept for the rest of the run.
std::shared_ptr<Mesh> Primitives::SharedMesh(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> meshes;
    auto& slot = meshes[static_cast<size_t>(type)];
    if (!slot) slot = CreateMesh(type);
    return slot;
}

std::shared_ptr<Material> Primitives::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default-Material";
        m->SetColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
        return m;
    }();
    return material;
}

// An empty name takes the mesh's. To edit one object's shape alone, go through its filter's
// mesh(), which clones the shared mesh first.
GameObject* Primitives::Create(PrimitiveType type, std::string name) {
    auto mesh = SharedMesh(type);
    GameObject* go = GameObject::Create(name.empty() ? mesh->name : std::move(name));
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
    return go;
}

}  // namespace engine
