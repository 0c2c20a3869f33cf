/*
 * Gives renderers their material slots, world bounds and membership of the render system. `slots_`
 * and `owned_` run in parallel: the shared accessors hand out a slot as it is, while material()
 * and materials() first replace a shared material with a private copy. bounds() builds a world box
 * from the geometry a subclass supplies and caches it. Enabling and disabling join and leave the
 * system, which learns of moves through the cull slot.
 */
#include "engine/render/Renderer.h"
#include "engine/core/SystemCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// A quarter turn about z maps extents (1, 2, 3) to (2, 1, 3); at other angles the result encloses
// the turned box and can be larger than it.
Bounds TransformBounds(const Matrix4x4& m, const Bounds& local) {
    const Vector3 c = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    // Each world half-size is the sum of the absolute projections of the local half-sizes.
    const Vector3 extents{
        Mathf::Abs(m.m[0]) * e.x + Mathf::Abs(m.m[4]) * e.y + Mathf::Abs(m.m[8]) * e.z,
        Mathf::Abs(m.m[1]) * e.x + Mathf::Abs(m.m[5]) * e.y + Mathf::Abs(m.m[9]) * e.z,
        Mathf::Abs(m.m[2]) * e.x + Mathf::Abs(m.m[6]) * e.y + Mathf::Abs(m.m[10]) * e.z};
    Bounds out;
    out.center = c;
    out.extents = extents;
    return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_ = std::move(materials);
    owned_.assign(slots_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) {
        slots_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    slots_[0] = std::move(material);
    owned_[0] = false;
}

// `slot` must be in range; the callers see to that. A null or already owned slot comes back as is,
// so repeated calls clone once.
std::shared_ptr<Material> Renderer::InstanceOf(size_t slot) {
    if (!slots_[slot] || owned_[slot]) return slots_[slot];
    auto copy = slots_[slot]->Clone();
    copy->name = slots_[slot]->name + " (Instance)";
    slots_[slot] = std::move(copy);
    owned_[slot] = true;
    return slots_[slot];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < slots_.size(); ++i) InstanceOf(i);
    return slots_;
}

std::shared_ptr<Material> Renderer::material() {
    return slots_.empty() ? nullptr : InstanceOf(0);
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_ = std::move(materials);
    // Materials given here count as owned, so a later material() returns them without cloning,
    // unlike those set as shared.
    owned_.assign(slots_.size(), true);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) {
        slots_.push_back(std::move(material));
        owned_.push_back(true);
        return;
    }
    slots_[0] = std::move(material);
    owned_[0] = true;
}

Bounds Renderer::localBounds() const {
    Bounds local;
    GeometryBounds(local);
    return local;
}

const Matrix4x4& Renderer::BoundsFrame() const {
    return transform()->localToWorldMatrix();
}

// The cached box is reused only while geometry id, geometry version and pose version all match;
// when GeometryKey gives false the box is measured afresh.
Bounds Renderer::bounds() const {
    int geometry = 0;
    std::uint64_t version = 0;
    const bool keepable = GeometryKey(geometry, version);
    const std::uint64_t pose = transform()->poseVersion();
    if (keepable && boundsKept_ && geometry == boundsGeometry_ &&
        version == boundsGeometryVersion_ && pose == boundsPose_)
        return worldBounds_;
    Bounds local;
    if (!GeometryBounds(local)) {
        // Without geometry the cache is dropped and a zero-size box at the transform's position is
        // returned.
        boundsKept_ = false;
        return Bounds(transform()->position(), Vector3::zero());
    }
    worldBounds_ = TransformBounds(BoundsFrame(), local);
    boundsKept_ = keepable;
    boundsGeometry_ = geometry;
    boundsGeometryVersion_ = version;
    boundsPose_ = pose;
    return worldBounds_;
}

Renderer::~Renderer() {
    if (system_) system_->Remove(this);
}

bool Renderer::isVisible() const {
    return cullSlot_ >= 0 && system_ && system_->WasShown(cullSlot_);
}

void Renderer::OnTransformMoved(Transform&) {
    if (cullSlot_ >= 0 && system_) system_->MarkMoved(cullSlot_);
}

void Renderer::OnEnable() {
    // Once found, the system is kept, so OnDisable and the destructor leave the same one that was
    // joined.
    if (!system_) system_ = SystemCache<RenderSystem>::Get();
    if (system_) system_->Add(this);
}

void Renderer::OnDisable() {
    if (system_) system_->Remove(this);
}

}  // namespace engine
