// The Bullet shape of every collider kind, built for the collider's world scale.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>

#include "PhysicsImpl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using detail::ShapeBuild;
using detail::ToBt;

namespace {

constexpr float kMargin = 0.04f;  ///< m, Bullet's default collision margin
constexpr float kPi = 3.14159265358979f;

Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
float MaxComponent(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}

// Logs the collider, its object and the named value when v is not finite. The BuildShape methods
// then return with out.shape null, which RebuildCollider takes as a collider without a shape.
bool CheckFinite(const Vector3& v, const Collider& c, const char* what) {
    if (Vector3::IsFinite(v)) return true;
    Debug::LogError(c.TypeName() + " on " + c.gameObject()->name + " has a non-finite " + what +
                    "; it takes no part");
    return false;
}

// Convex hull of points; big point clouds are reduced first so contacts stay cheap.
std::unique_ptr<btConvexHullShape> Hull(const std::vector<Vector3>& points, const Vector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Scale goes into the points themselves, so the shape needs no local scaling. False skips the
    // box update per point, and recalcLocalAabb makes up for it once.
    for (const Vector3& p : points) hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
    hull->recalcLocalAabb();
    // From 65 points on, btShapeHull samples the hull's support points in a fixed set of
    // directions, so the result is an approximation. Clouds of 64 points or fewer skip this step.
    if (points.size() > 64) {
        btShapeHull reduce(hull.get());
        reduce.buildHull(hull->getMargin());
        auto small = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < reduce.numVertices(); ++i)
            small->addPoint(reduce.getVertexPointer()[i], false);
        small->recalcLocalAabb();
        // reduce refers to the first hull and owns the vertices read above, so the swap waits
        // until they have been copied.
        hull = std::move(small);
    }
    hull->optimizeConvexHull();
    return hull;
}

// Volume of the axis-aligned box around the unrotated shape, margin included. It overstates
// rounded or slanted shapes, which is why the mesh collider scales it down.
float BoxVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 d = hi - lo;
    return std::max(d.x() * d.y() * d.z(), 0.0f);
}

}  // namespace

// ---------------------------------------------------------------- box

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeChanged();
}

// Bullet wants half extents, and Abs keeps them positive under a mirrored scale. Size (2, 1, 1)
// with scale (-1, 1, 1) gives half extents (1, 0.5, 0.5) and a volume of 2.
void BoxCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!CheckFinite(size_, *this, "size") || !CheckFinite(center_, *this, "center")) return;
    const Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    const float smallest = std::min({half.x, half.y, half.z});
    // Thin boxes get a margin of a fifth of their smallest half extent, so that it does not
    // swallow the box. A half extent of 0.5 keeps the full 0.04, one of 0.05 gets 0.01, and a zero
    // extent still gets 1e-4.
    box->setMargin(std::min(kMargin, std::max(smallest * 0.2f, 1e-4f)));
    out.volume = 8.0f * half.x * half.y * half.z;
    out.offset.setOrigin(ToBt(Vector3::Scale(center_, scale)));
    out.shape = std::move(box);
}

// ---------------------------------------------------------------- sphere

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

// Bounds before the transform's scale; a negative radius counts by its size, as it does in
// BuildShape.
Bounds SphereCollider::LocalBounds() const {
    const float d = std::abs(radius_) * 2.0f;
    return Bounds(center_, Vector3(d, d, d));
}

void SphereCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!CheckFinite(center_, *this, "center") || !std::isfinite(radius_)) return;
    // A Bullet sphere cannot become an ellipsoid, so the largest scale axis sets the radius.
    // Radius 0.5 with scale (1, 2, -3) gives 1.5, and a zero radius or scale ends at 1e-4.
    const float r = std::max(std::abs(radius_) * MaxComponent(Abs(scale)), 1e-4f);
    out.shape = std::make_unique<btSphereShape>(r);
    out.volume = 4.0f / 3.0f * kPi * r * r * r;
    out.offset.setOrigin(ToBt(Vector3::Scale(center_, scale)));
}

// ---------------------------------------------------------------- capsule

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

// direction_ indexes vector components in LocalBounds and BuildShape, so a value outside 0 to 2 is
// refused and the old axis stays.
void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider direction must be 0, 1 or 2; ignored on " +
                        gameObject()->name);
        return;
    }
    direction_ = axis;
    MarkShapeChanged();
}

Bounds CapsuleCollider::LocalBounds() const {
    const float r = std::abs(radius_);
    // The height spans the whole capsule, caps included, so it can never be less than the
    // diameter.
    const float h = std::max(std::abs(height_), 2.0f * r);
    Vector3 size(2.0f * r, 2.0f * r, 2.0f * r);
    size[direction_] = h;
    return Bounds(center_, size);
}

// The two axes across the capsule share the larger scale, since its section must stay round, while
// the height follows its own axis. Radius 0.5, height 2, direction 1 and scale (1, 3, 2) give r =
// 1, length 6 and a cylinder of 4.
void CapsuleCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!CheckFinite(center_, *this, "center") || !std::isfinite(radius_) ||
        !std::isfinite(height_))
        return;
    const Vector3 s = Abs(scale);
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != direction_) across = std::max(across, s[i]);
    const float r = std::max(std::abs(radius_) * across, 1e-4f);
    const float length = std::max(std::abs(height_) * s[direction_], 2.0f * r);
    // Bullet's capsule height counts only the part between the cap centres. At the minimum length
    // this is 0 and the capsule acts as a sphere.
    const float cylinder = length - 2.0f * r;
    if (direction_ == 0) {
        out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    } else if (direction_ == 2) {
        out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    } else {
        out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
    }
    // Volume of the cylinder plus the two caps, which together make one full sphere.
    out.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
    out.offset.setOrigin(ToBt(Vector3::Scale(center_, scale)));
}

// ---------------------------------------------------------------- mesh

void MeshCollider::SetConvex(bool convex) {
    // An unchanged flag returns early, which spares a rebuild of the mesh shape.
    if (convex_ == convex) return;
    convex_ = convex;
    MarkShapeChanged();
}

// Checks the whole input before it moves anything, so a refused mesh leaves the old one intact.
// Indices must lie in [0, vertex count) and come in threes. An empty triangle list passes, and
// BuildShape then makes a hull from the vertices.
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
    // Starts at the first vertex rather than the origin, which would stretch the box of a mesh
    // lying away from it.
    Bounds b(vertices_.front(), Vector3::zero());
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    return b;
}

void MeshCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (vertices_.empty()) return;
    // Bullet's triangle mesh shape is meant for objects that do not move by themselves, so a
    // dynamic body gets the convex hull even when convex_ is off.
    const bool hull = convex_ || triangles_.empty() || out.forDynamicBody;
    if (!convex_ && out.forDynamicBody)
        Debug::LogError("MeshCollider on " + gameObject()->name +
                        " is not convex on a moving Rigidbody; it collides as its convex hull");
    if (hull) {
        out.shape = Hull(vertices_, scale);
        // A rough share of the bounding box stands in for the hull's volume; ApplyMassProperties
        // uses it only to divide the mass among a body's colliders.
        out.volume = BoxVolume(*out.shape) * 0.6f;
        return;
    }
    // The triangle array keeps raw pointers into out.floats and out.indices. Both must be complete
    // before data() is taken, and must stay unchanged for as long as the shape lives.
    out.floats.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        const Vector3 p = Vector3::Scale(v, scale);
        out.floats.insert(out.floats.end(), {p.x, p.y, p.z});
    }
    out.indices = triangles_;
    auto mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(out.indices.size() / 3), out.indices.data(), 3 * sizeof(int),
        static_cast<int>(vertices_.size()), out.floats.data(), 3 * sizeof(float));
    // The constructor builds the bounding volume tree from the triangles at once, and the shape
    // goes on pointing at mesh, so out keeps both.
    out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    out.mesh = std::move(mesh);
}

// ---------------------------------------------------------------- terrain

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
    terrainData_ = std::move(data);
    MarkShapeChanged();
}

Bounds TerrainCollider::LocalBounds() const {
    if (!terrainData_) return Bounds();
    const Vector3 size = terrainData_->size();
    return Bounds(size * 0.5f, size);
}

// Copies the heights in metres into out.floats, which the Bullet shape reads in place. The scale
// argument is not used: the terrain's size comes from its data alone.
void TerrainCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!terrainData_) return;
    const TerrainData& data = *terrainData_;
    const int n = data.heightmapResolution();
    const Vector3 size = data.size();
    out.floats.resize(static_cast<std::size_t>(n) * n);
    for (std::size_t i = 0; i < out.floats.size(); ++i)
        out.floats[i] = data.normalizedHeights()[i] * size.y;
    // Bullet centres the field on its middle; the terrain starts at its corner.
    auto field = std::make_unique<btHeightfieldTerrainShape>(n, n, out.floats.data(), 0.0f,
                                                             std::max(size.y, 1e-3f), 1, false);
    // n samples span n - 1 cells, so the resolution must be at least 2. A width of 1000 with 513
    // samples gives a spacing of 1000 / 512 = 1.953125.
    field->setLocalScaling(
        btVector3(size.x / static_cast<float>(n - 1), 1.0f, size.z / static_cast<float>(n - 1)));
    // The height uses the same 1e-3 floor as the shape's maximum height, or the surface of a
    // nearly flat terrain would sit off its place.
    out.offset.setOrigin(btVector3(size.x * 0.5f, std::max(size.y, 1e-3f) * 0.5f, size.z * 0.5f));
    out.shape = std::move(field);
    // Records which heights the shape was built from; RebuildCollider copies this number into the
    // collider's state.
    builtVersion_ = data.heightsVersion();
}

// ---------------------------------------------------------------- wheel

Bounds WheelCollider::LocalBounds() const {
    const float d = std::abs(radius) * 2.0f;
    Vector3 c = center;
    // The wheel hangs below its centre by the unused suspension travel: a distance of 0.3 with 0.1
    // compressed lowers it by 0.2.
    c.y -= suspensionDistance - compression_;
    return Bounds(c, Vector3(d, d, d));
}

}  // namespace engine
