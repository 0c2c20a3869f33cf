#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

class AnimationSystem;

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

/// Moves and turns its object as if it were a child of its sources (blended by weight), each
/// through its own offset, while keeping its real parent. Evaluated in the Animate phase after
/// animators and tweens, while the constraint is active and enabled.
///
/// Activating an unlocked constraint keeps the object where it is: the offsets to every source
/// and the rest pose are taken from the current pose, and the constraint locks. A locked
/// constraint keeps the offsets it has. With no source weight the object goes to its rest
/// pose; the constraint's weight blends between the rest pose and the constrained one.
class ParentConstraint : public Behaviour {
  public:
    bool constraintActive() const { return active_; }
    void SetConstraintActive(bool active);
    bool locked = false;
    float weight = 1.0f;        ///< 0..1
    Vector3 translationAtRest;  ///< local position without sources
    Vector3 rotationAtRest;     ///< local Euler angles without sources

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    /// Returns the new source's index.
    int AddSource(const ConstraintSource& source);
    /// A bad index is an error line and changes nothing.
    void RemoveSource(int index);
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);
    void SetSources(const std::vector<ConstraintSource>& sources);

    /// In the source's frame (unscaled): where this object sits relative to it.
    Vector3 GetTranslationOffset(int index) const;
    void SetTranslationOffset(int index, Vector3 offset);
    /// Euler angles relative to the source's rotation.
    Vector3 GetRotationOffset(int index) const;
    void SetRotationOffset(int index, Vector3 offset);

    void OnEnable() override;
    void OnDisable() override;

    /// Called by the animation system once per frame.
    void Evaluate();

  private:
    struct Entry {
        ConstraintSource source;
        Vector3 translationOffset;
        Quaternion rotationOffset;
    };
    bool Valid(int index, const char* what) const;
    void CaptureOffsets();

    std::vector<Entry> sources_;
    bool active_ = false;
    AnimationSystem* system_ = nullptr;
};

}  // namespace engine
