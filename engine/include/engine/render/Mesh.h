#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

class Mesh;

namespace detail {
/// A mesh's data as stored, for the engine's renderers: they upload it whether or not code may
/// read it.
struct MeshGeometry {
    const std::vector<Vector3>& vertices;
    const std::vector<Vector3>& normals;
    const std::vector<Vector4>& tangents;
    const std::vector<Color>& colors;
    const std::vector<Vector2>& uv;
    const std::vector<int>& triangles;
};
MeshGeometry GeometryOf(const Mesh& mesh);
}  // namespace detail

/// Every channel of a mesh at once, as Mesh::SwapArrays exchanges them.
struct MeshArrays {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
};

/// Triangles over vertices with optional per-vertex normals, tangents, colours and uvs, all in
/// the mesh's local space. Triangles are clockwise seen from the front. Writing vertices or
/// triangles recomputes the bounds, so the bounds always enclose the vertices. A per-vertex
/// channel other than the positions is either empty or as long as the vertices; anything else
/// is refused with an error line and leaves the mesh as it was.
class Mesh : public Object {
  public:
    /// A separate copy: same data, same readable flag.
    std::shared_ptr<Mesh> Clone() const;

    /// Reading the data of a mesh that is not readable is an error line and gives nothing.
    const std::vector<Vector3>& vertices() const;
    void SetVertices(std::vector<Vector3> vertices);
    /// Takes `vertices` and hands the previous ones back in it, storage and all, so a mesh
    /// bent pass after pass from one spare array allocates nothing. The count must stay the
    /// vertex count; any other is refused with an error line and both stay as they were.
    void SwapVertices(std::vector<Vector3>& vertices);
    const std::vector<Vector3>& normals() const;
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const;
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& colors() const;
    void SetColors(std::vector<Color> colors);
    const std::vector<Vector2>& uv() const;
    void SetUV(std::vector<Vector2> uv);
    const std::vector<int>& triangles() const;
    /// Every index must name a vertex and the count must be a multiple of three.
    void SetTriangles(std::vector<int> triangles);

    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    /// Area-weighted face normals per vertex; vertices on no triangle get zero.
    void RecalculateNormals();

    /// Takes every channel of `arrays` and hands the mesh's previous ones back in it, storage
    /// and all: a mesh rewritten every frame from one spare set of arrays allocates nothing
    /// once both sets are big enough. The channels are checked as the setters check them; a set
    /// that fails is refused with an error line, and the mesh and `arrays` stay as they were.
    void SwapArrays(MeshArrays& arrays);

    /// Empties every array and the bounds.
    void Clear();

    bool isReadable() const { return readable_; }
    /// A mesh whose CPU copy was given up after upload: the data stays for the renderer (see
    /// detail::GeometryOf), reads by code are refused.
    void SetReadable(bool readable) { readable_ = readable; }
    /// A hint that the mesh is rewritten often (skid marks, damage).
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    /// Grows on every change; renderers cache world bounds against it.
    std::uint64_t contentVersion() const { return version_; }

  private:
    friend detail::MeshGeometry detail::GeometryOf(const Mesh& mesh);

    template <class T>
    bool FitsVertices(const std::vector<T>& channel, const char* what) const;
    bool Readable(const char* what) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    bool readable_ = true;
    bool dynamic_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace engine
