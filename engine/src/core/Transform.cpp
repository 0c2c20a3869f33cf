/*
 * Keeps the position, rotation and scale of objects in a parent-child tree and works out world
 * poses on demand. Setters store local values and call MarkDirty, which flags the whole subtree,
 * raises versions and tells observers; the getters go through UpdateWorld, which rebuilds a
 * flagged matrix from the parent's. World-space setters convert through the parent first, so the
 * stored state is local. A transform without a parent is listed in its scene's roots instead of a
 * child list, and SetParent moves it between the two.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A divisor near zero gives 0 rather than infinity, so a child moved under a parent flattened on
// one axis gets scale 0 there. World scale 6 under a parent scale of 2 gives 3.
float SafeDivide(float a, float b) {
    return Mathf::Abs(b) < 1e-12f ? 0.0f : a / b;
}
}  // namespace

Transform::~Transform() = default;

// Adding an observer that is already held succeeds without taking a second slot. False means a
// null observer or no free slot.
bool Transform::AddObserver(TransformObserver* observer) {
    if (!observer || HasObserver(observer)) return observer != nullptr;
    for (TransformObserver*& slot : observers_) {
        if (!slot) {
            slot = observer;
            return true;
        }
    }
    return false;
}

void Transform::RemoveObserver(const TransformObserver* observer) {
    for (TransformObserver*& slot : observers_)
        if (slot == observer) slot = nullptr;
}

// Empty slots are null, so a null argument has to be ruled out or it would match one of them.
bool Transform::HasObserver(const TransformObserver* observer) const {
    for (const TransformObserver* slot : observers_)
        if (observer && slot == observer) return true;
    return false;
}

namespace {
// Counts transforms marked, not calls from outside: moving a parent with two leaf children adds 3.
std::uint64_t g_poseChanges = 0;  // transforms live on the main thread
}  // namespace

std::uint64_t Transform::poseChanges() {
    return g_poseChanges;
}

void Transform::MarkDirty() {
    // Always walk the subtree: observers compare versions, so every change must show.
    hasChanged = true;
    // Flag and version change before the observers run, so an observer that reads this transform's
    // pose in the callback gets the new one.
    dirty_ = true;
    ++version_;
    ++g_poseChanges;
    for (TransformObserver* observer : observers_)
        if (observer) observer->OnTransformMoved(*this);
    for (Transform* child : children_) child->MarkDirty();
}

// A clean transform returns without looking at its parent. That is right only because MarkDirty
// flags all descendants, so code that changes a local value or a parent link must call it.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // The rotation is composed separately because the matrix also carries scale.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return localToWorld_.MultiplyPoint3x4(Vector3::zero());
}

void Transform::SetPosition(const Vector3& position) {
    // The parent's inverse turns the world point into a local one: under an unrotated, unscaled
    // parent at (10,0,0), world (12,0,0) is stored as (2,0,0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
    // Normalising here keeps rounding errors from building up over repeated turns.
    localRotation_.Normalize();
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkDirty();
}

// Multiplies scales axis by axis up the chain and ignores rotation, so it is approximate when a
// rotated child sits under an unevenly scaled parent. Parent (2,1,1) and child (3,1,1) give
// (6,1,1).
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

// Sets both values before a single MarkDirty, so the subtree is walked once and observers don't
// see a half-changed pose.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = (Quaternion::Inverse(parent_->rotation()) * rotation).normalized();
    } else {
        localPosition_ = position;
        localRotation_ = rotation.normalized();
    }
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    localRotation_ = rotation.normalized();
    MarkDirty();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as its own child. SetParent relies on that to
// refuse a transform as its own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make " + gameObject()->name + " a child of its own descendant " +
                        parent->gameObject()->name);
        return;
    }
    // The world pose must be read before the links change, since afterwards it would be worked out
    // from the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    GameObject* go = gameObject();
    World* world = World::Current();
    if (parent_) {
        parent_->RemoveChild(this);
    } else if (Scene* scene = go->scene()) {
        std::erase(scene->roots_, go);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        Scene* target = parent->gameObject()->scene();
        // parent_ is already set here, so SetRootScene leaves the root lists alone and just
        // reassigns the scene throughout the subtree.
        if (target != go->scene() && world) world->SetRootScene(go, target);
    } else if (Scene* scene = go->scene()) {
        scene->roots_.push_back(go);
    }

    // Without worldPositionStays the local values are kept and the object jumps to wherever they
    // lead under the new parent.
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPos);
            localRotation_ = (Quaternion::Inverse(parent->rotation()) * worldRot).normalized();
            const Vector3 ps = parent->lossyScale();
            localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                           SafeDivide(worldScale.z, ps.z)};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkDirty();
}

// Edits the list alone; the caller has to update the child's parent_ itself.
void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
}

// An index outside the list appends. As in RemoveChild, the child's parent_ is left to the caller.
void Transform::AddChild(Transform* child, int index) {
    if (index < 0 || index >= childCount()) {
        children_.push_back(child);
    } else {
        children_.insert(children_.begin() + index, child);
    }
}

// Takes over another transform's pose, place in the tree and observers. This transform's own links
// are overwritten, not undone, so it should have no parent or children beforehand.
void Transform::CopyHierarchyFrom(Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    parent_ = other.parent_;
    children_ = std::move(other.children_);
    other.children_.clear();
    for (Transform* child : children_) child->parent_ = this;
    // Replacing the entry in place keeps the sibling order.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &other, this);
    other.parent_ = nullptr;
    for (int i = 0; i < 2; ++i) {
        observers_[i] = other.observers_[i];
        other.observers_[i] = nullptr;
    }
    MarkDirty();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " +
                        std::to_string(childCount()) + " on " + gameObject()->name);
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Follows a path one level per name: "Arm/Hand" looks for Arm among the direct children, then for
// Hand among Arm's. The first match in sibling order is taken with no going back, so a second Arm
// is not searched.
Transform* Transform::Find(std::string_view name) const {
    const Transform* current = this;
    while (current) {
        const auto slash = name.find('/');
        const auto head = name.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject()->name == head) {
                next = child;
                break;
            }
        }
        // Returns the match for the last name, or null as soon as a name is not found.
        if (!next || slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        name = name.substr(slash + 1);
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    if (Scene* scene = gameObject()->scene()) {
        const auto& roots = scene->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The limit is taken after the erase, when the list is one shorter. Moving A to 2 in
        // [A,B,C] leaves [B,C], and inserting at 2 gives [B,C,A].
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + clamped, item);
    };
    if (parent_) {
        move(parent_->children_, this);
    } else if (Scene* scene = gameObject()->scene()) {
        move(scene->roots_, gameObject());
    }
}

void Transform::SetAsLastSibling() {
    // For a root the number just has to exceed any real list size; SetSiblingIndex clamps it to
    // the end.
    SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30);
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return localToWorldMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    return localToWorldMatrix().MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return localToWorldMatrix().inverse().MultiplyVector(v);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() +
                (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    SetPosition(position() +
                (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point and the object's own rotation turn by the same amount. Half a turn
    // about the y axis through the origin takes (1,0,0) to (-1,0,0).
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (!target) return;
    LookAt(target->position(), worldUp);
}

}  // namespace engine
