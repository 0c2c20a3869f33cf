#pragma once
#include "engine/core/Ref.h"

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

/// A turntable camera for a vehicle selection screen: it circles its target at a fixed
/// distance and pitch.
class MOTA_CameraCarSelection : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> target;
    float distance = 5.0f;  ///< m
    float speed = 25.0f;    ///< the turn is half of it, degrees per second
    float angle = 10.0f;    ///< degrees of pitch
    float x = 0.0f;         ///< degrees of yaw
    float y = 0.0f;         ///< degrees of pitch

    void OnEnable() override;
    void LateUpdate() override;
};
