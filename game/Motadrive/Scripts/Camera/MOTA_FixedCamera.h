#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include "Motadrive/Scripts/Manager/MOTA_Singleton.h"

class MOTA_CarController;

/// The roadside camera: it waits beside the road ahead of the player vehicle, watches it pass
/// and moves on once it is too far. The player camera rig sits at its origin in the roadside
/// view.
class MOTA_FixedCamera : public MOTA_Singleton<MOTA_FixedCamera> {
  public:
    engine::Vector3 targetPosition;
    float maxDistance = 50.0f;  ///< m at which it moves on
    float distance = 0.0f;      ///< m to the vehicle
    float minimumFOV = 20.0f;   ///< degrees, far away
    float maximumFOV = 60.0f;   ///< degrees, near
    /// Set by the rig while the roadside view is active.
    bool canTrackNow = false;

    /// Moves ahead of the vehicle: onto the first roadside obstacle in a direction near its
    /// heading, else into the open.
    void ChangePosition();

    void LateUpdate() override;

  private:
    /// The rig's vehicle while it exists; none otherwise.
    static MOTA_CarController* FollowedVehicle();

    std::vector<engine::RaycastHit> hits_;
};
