#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class Transform;

/// A north-up map and compass bar that follow one object. After every frame the map's
/// content is shifted so the followed object sits at the map's centre, and the compass strip
/// slides by the object's heading, so the strip's centre always shows where it faces. Both
/// parts are optional; without a follow target nothing moves.
class Minimap : public Behaviour {
  public:
    /// Scrolled opposite to the target: its children are placed in world x/z metres at
    /// `pixelsPerMetre`.
    Ref<RectTransform> mapContent;
    /// Slid left as the heading turns clockwise, `compassPixelsPerDegree` per degree.
    Ref<RectTransform> compassStrip;
    float pixelsPerMetre = 1.0f;
    float compassPixelsPerDegree = 2.0f;

    Transform* followTarget() const { return followTarget_.get(); }
    void SetFollowTarget(Transform* target) { followTarget_ = target; }

    void LateUpdate() override;

  private:
    Ref<Transform> followTarget_;
};

}  // namespace engine
