#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include "Motadrive/Scripts/Manager/MOTA_Singleton.h"

namespace engine {
class GameObject;
}

/// The cinematic camera: it runs 10 m ahead of the player vehicle and turns to face it, so the
/// rig parented to its pivot films the vehicle coming on.
class MOTA_CinematicCamera : public MOTA_Singleton<MOTA_CinematicCamera> {
  public:
    engine::Ref<engine::GameObject> pivot;
    engine::Vector3 targetPosition;
    float targetFOV = 60.0f;  ///< degrees, the rig's field of view in this view

    void Start() override;
    void Update() override;
};
