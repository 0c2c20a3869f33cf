#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

class FLW_CarController;

/// The demonstration's chase camera: waits for traffic, then follows one car from behind and
/// above.
class FLW_DemoCamera : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> targetVehicle;
    float distance = 5.0f;  ///< m behind the target
    float height = 1.5f;    ///< m above it
    bool autoCalculateDistanceAndHeight = true;
    bool pickRandomVehicleOnStart = false;

    void Start() override;
    void LateUpdate() override;

    /// Follows a random enabled car when `pickRandomVehicleOnStart` is set; the car taken, or
    /// none when no enabled car is listed.
    FLW_CarController* PickRandom();
    void SetTarget(engine::Transform* target);
    /// Distance and height from the size of `target`'s renderer box.
    void FrameTarget(engine::Transform* target);

  private:
    engine::Routine WaitForTraffic();
};
