#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform;

/// Told whenever a watched transform's world pose changes (here or above), so a system can keep
/// what moved instead of looking at every transform it cares about.
class TransformObserver {
  public:
    virtual void OnTransformMoved(Transform& transform) = 0;

  protected:
    ~TransformObserver() = default;
};

/// Position, rotation and scale relative to the parent, and the hierarchy. World values
/// are cached and recomputed lazily after a change anywhere above.
class Transform : public Component {
  public:
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);

    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);

    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    /// The world scale, exact for uniform scales and axis-aligned children.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
    void SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }
    void SetRight(const Vector3& right) {
        SetRotation(Quaternion::FromToRotation(Vector3::right(), right));
    }

    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Transform* parent() const { return parent_; }
    /// With worldPositionStays the world pose is kept; otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;  ///< true for itself too

    int childCount() const { return static_cast<int>(children_.size()); }
    /// Out of range: an error line and null.
    Transform* GetChild(int index) const;
    /// A direct child by name, or a path "a/b/c" below this transform.
    Transform* Find(std::string_view name) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform* relativeTo);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) {
        Rotate(Vector3{x, y, z}, relativeTo);
    }
    void Rotate(const Vector3& axis, float angle, Space relativeTo);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    /// Grows each time the world pose changes (here or above); lets observers such as the
    /// physics world tell a moved transform from one they last wrote.
    std::uint64_t poseVersion() const { return version_; }
    /// Grows with every pose change of any transform: a system that last looked at this
    /// figure knows nothing it watches has moved while it stays the same.
    static std::uint64_t poseChanges();
    /// A transform has room for two observers (a physics world watching a still collider and
    /// the renderer drawn there); false when both are taken. Adding one already there is
    /// true and changes nothing. An observer takes itself off before it goes.
    bool AddObserver(TransformObserver* observer);
    void RemoveObserver(const TransformObserver* observer);
    bool HasObserver(const TransformObserver* observer) const;

    ~Transform() override;

  private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;
    void AddChild(Transform* child, int index = -1);
    void RemoveChild(Transform* child);
    void CopyHierarchyFrom(Transform& other);

    // The local pose and the move fields on cache lines of their own: the physics reads a
    // wheel's local pose on its solver threads while the stepping thread writes bodies' poses
    // and, on every move, the move fields down the subtree.
    std::vector<Transform*> children_;

    alignas(64) Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;

    alignas(64) std::uint64_t version_ = 0;
    TransformObserver* observers_[2] = {nullptr, nullptr};
    mutable bool dirty_ = true;

  public:
    /// Set on every change of the world pose; cleared by whoever watches it.
    bool hasChanged = false;

  private:
    mutable Quaternion worldRotation_ = Quaternion::identity();
    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity();
};

}  // namespace engine
