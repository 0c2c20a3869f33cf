/*
 * Holds a mesh as parallel per-vertex arrays plus a list of triangle indices, and guards their
 * agreement. Each optional channel is either empty or as long as the positions, and the indices
 * come in threes and stay inside the vertex range. A setter checks its input first; on a mismatch
 * it logs and leaves the mesh as it was. Positions therefore go in before channels and triangles,
 * or everything goes in together through SwapArrays. Each accepted change advances version_, and
 * the public array getters return empty arrays when the mesh is not readable.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// One static vector per element type, so a refused getter can still return a reference that stays
// valid.
template <class T>
const std::vector<T>& Empty() {
    static const std::vector<T> empty;
    return empty;
}

}  // namespace

namespace detail {
// Takes the arrays directly and so passes by the Readable check: an unreadable mesh still gives
// its geometry here, with no error line.
MeshGeometry GeometryOf(const Mesh& mesh) {
    return {mesh.vertices_, mesh.normals_, mesh.tangents_, mesh.colors_, mesh.uv_, mesh.triangles_};
}
}  // namespace detail

// Copies the fields, not the getters' results, because those would be empty for an unreadable
// mesh. The copy is just as unreadable, and its version count is its own.
std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>();
    copy->name = name;
    copy->vertices_ = vertices_;
    copy->normals_ = normals_;
    copy->tangents_ = tangents_;
    copy->colors_ = colors_;
    copy->uv_ = uv_;
    copy->triangles_ = triangles_;
    copy->bounds_ = bounds_;
    copy->readable_ = readable_;
    copy->dynamic_ = dynamic_;
    return copy;
}

bool Mesh::Readable(const char* what) const {
    if (readable_) return true;
    Debug::LogError(std::string("Not allowed to access ") + what + " on mesh '" + name +
                    "' (isReadable is false)");
    return false;
}

// An empty channel means the mesh does without it and always fits. The size is compared with the
// positions held now, so those must be set first.
template <class T>
bool Mesh::FitsVertices(const std::vector<T>& channel, const char* what) const {
    if (channel.empty() || channel.size() == vertices_.size()) return true;
    Debug::LogError(std::string("Mesh.") + what + " of '" + name + "' needs " +
                    std::to_string(vertices_.size()) + " entries, one per vertex; got " +
                    std::to_string(channel.size()));
    return false;
}

const std::vector<Vector3>& Mesh::vertices() const {
    return Readable("vertices") ? vertices_ : Empty<Vector3>();
}
const std::vector<Vector3>& Mesh::normals() const {
    return Readable("normals") ? normals_ : Empty<Vector3>();
}
const std::vector<Vector4>& Mesh::tangents() const {
    return Readable("tangents") ? tangents_ : Empty<Vector4>();
}
const std::vector<Color>& Mesh::colors() const {
    return Readable("colors") ? colors_ : Empty<Color>();
}
const std::vector<Vector2>& Mesh::uv() const {
    return Readable("uv") ? uv_ : Empty<Vector2>();
}
const std::vector<int>& Mesh::triangles() const {
    return Readable("triangles") ? triangles_ : Empty<int>();
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // With no triangles the highest index is -1 and any vertex count passes. If the triangles use
    // vertex 5, six positions are needed; five are refused. To shrink further, empty the triangles
    // first or replace everything with SwapArrays.
    const int highest =
        triangles_.empty() ? -1 : *std::max_element(triangles_.begin(), triangles_.end());
    if (highest >= static_cast<int>(vertices.size())) {
        Debug::LogError("Mesh.vertices of '" + name + "' is too small: the triangles use vertex " +
                        std::to_string(highest) + ", " + std::to_string(vertices.size()) +
                        " vertices given");
        return;
    }
    // Read before the move, since the parameter's size cannot be relied on afterwards.
    const size_t n = vertices.size();
    vertices_ = std::move(vertices);
    // The other channels follow the new count so they never disagree with the positions.
    if (!normals_.empty()) normals_.resize(n);
    // A channel the mesh lacks stays absent; only one in use is cut or extended.
    if (!tangents_.empty()) tangents_.resize(n);
    if (!colors_.empty()) colors_.resize(n, Color(0, 0, 0, 0));
    if (!uv_.empty()) uv_.resize(n);
    RecalculateBounds();
}

// The caller's vector receives the old positions, so two buffers can take turns without
// allocating. The equal count keeps channels and triangles valid, but normals are not recomputed.
void Mesh::SwapVertices(std::vector<Vector3>& vertices) {
    if (vertices.size() != vertices_.size()) {
        Debug::LogError("Mesh.SwapVertices on '" + name + "' needs " +
                        std::to_string(vertices_.size()) + " vertices, one per vertex; got " +
                        std::to_string(vertices.size()));
        return;
    }
    vertices_.swap(vertices);
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!FitsVertices(normals, "normals")) return;
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (!FitsVertices(tangents, "tangents")) return;
    tangents_ = std::move(tangents);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!FitsVertices(colors, "colors")) return;
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (!FitsVertices(uv, "uv")) return;
    uv_ = std::move(uv);
    ++version_;
}

// Every index is checked before the old list is replaced, so one bad index changes nothing. An
// empty list passes and removes all triangles.
void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh.triangles of '" + name + "': " + std::to_string(triangles.size()) +
                        " indices is not a whole number of triangles");
        return;
    }
    const int count = vertexCount();
    for (int index : triangles) {
        if (index < 0 || index >= count) {
            Debug::LogError("Mesh.triangles of '" + name + "': index " + std::to_string(index) +
                            " is outside the " + std::to_string(count) + " vertices");
            return;
        }
    }
    triangles_ = std::move(triangles);
    RecalculateBounds();
}

// Holds only until the next RecalculateBounds, which SetVertices, SwapVertices, SetTriangles and
// SwapArrays all run. Set custom bounds after those.
void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    ++version_;
}

// Advances the version itself, which is why callers that end here do not. Every vertex counts,
// including ones no triangle uses.
void Mesh::RecalculateBounds() {
    ++version_;
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    // Summed in the normals' own array: a mesh that is bent every frame allocates nothing.
    std::vector<Vector3>& sums = normals_;
    // sums is another name for normals_, so the old normals are gone from here on. The zero fill
    // matters because the faces are added on top.
    sums.assign(vertices_.size(), Vector3::zero());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        const Vector3& pa = vertices_[static_cast<size_t>(a)];
        // Clockwise from the front in a left-handed frame: (b - a) x (c - a) faces out, and its
        // length is twice the area, which weights big faces more.
        const Vector3 face = Vector3::Cross(vertices_[static_cast<size_t>(b)] - pa,
                                            vertices_[static_cast<size_t>(c)] - pa);
        // A vertex shared by several faces collects them all and ends up smooth; a hard edge needs
        // separate vertices at the same place. A triangle of area 2 adds a vector of length 4, one
        // of area 0.5 a vector of length 1.
        sums[static_cast<size_t>(a)] += face;
        sums[static_cast<size_t>(b)] += face;
        sums[static_cast<size_t>(c)] += face;
    }
    for (Vector3& n : sums) {
        // Not Vector3::normalized(): its cut-off would zero the normals of very small meshes.
        const float length = n.magnitude();
        // Vertices that no triangle with area touches keep a zero normal instead of being divided
        // by zero.
        n = length > 0.0f ? n / length : Vector3::zero();
    }
    ++version_;
}

// On success the caller's arrays hold the mesh's old contents; on a refusal neither side has
// changed. Sizes are measured against the incoming positions, so the vertex count and the
// triangles can change in one step.
void Mesh::SwapArrays(MeshArrays& arrays) {
    const size_t count = arrays.vertices.size();
    auto fits = [&](size_t size, const char* what) {
        if (size == 0 || size == count) return true;
        Debug::LogError(std::string("Mesh.") + what + " of '" + name + "' needs " +
                        std::to_string(count) + " entries, one per vertex; got " +
                        std::to_string(size));
        return false;
    };
    if (!fits(arrays.normals.size(), "normals") || !fits(arrays.tangents.size(), "tangents") ||
        !fits(arrays.colors.size(), "colors") || !fits(arrays.uv.size(), "uv"))
        return;
    if (arrays.triangles.size() % 3 != 0) {
        Debug::LogError("Mesh.triangles of '" + name +
                        "': " + std::to_string(arrays.triangles.size()) +
                        " indices is not a whole number of triangles");
        return;
    }
    for (int index : arrays.triangles) {
        if (index < 0 || static_cast<size_t>(index) >= count) {
            Debug::LogError("Mesh.triangles of '" + name + "': index " + std::to_string(index) +
                            " is outside the " + std::to_string(count) + " vertices");
            return;
        }
    }
    // Reached only when every check has passed, so the mesh never holds a mix of old and new
    // arrays.
    vertices_.swap(arrays.vertices);
    normals_.swap(arrays.normals);
    tangents_.swap(arrays.tangents);
    colors_.swap(arrays.colors);
    uv_.swap(arrays.uv);
    triangles_.swap(arrays.triangles);
    RecalculateBounds();
}

// Name and the readable and dynamic flags survive. Clearing keeps the vectors' capacity, so
// refilling to a similar size need not allocate.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    ++version_;
}

}  // namespace engine
