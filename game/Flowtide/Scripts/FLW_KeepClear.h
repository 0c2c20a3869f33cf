#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class BoxCollider;
}

/// Keeps a crossing clear: a stop box at a light's stop line, on the lights' layer, which the
/// traffic cars wait before while the stretch of their lane just past the crossing holds a
/// standing vehicle. A car then never enters a crossing it cannot leave, where it would stand
/// across the cross traffic's way when the lights change. Faces the way the cars drive, as
/// its light does.
class FLW_KeepClear : public engine::Behaviour {
  public:
    engine::Ref<engine::BoxCollider> stopBox;
    float exitStart = 15.0f;      ///< m ahead of the stop line where the crossing ends
    float exitLength = 10.0f;     ///< m of lane past it that must hold no standing vehicle
    float sightHeight = 0.8f;     ///< m above the road the lane past the crossing is looked along
    float standingSpeed = 10.0f;  ///< km/h below which a vehicle there counts as standing

    /// Whether a vehicle stands on the stretch past the crossing, as of the last frame.
    bool ExitBlocked() const { return exitBlocked_; }

    void Awake() override;
    void Update() override;

  private:
    std::vector<engine::RaycastHit> hits_;
    bool exitBlocked_ = false;
};
