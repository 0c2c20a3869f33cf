#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class FLW_CarController;
class FLW_SceneManager;

/// Base of the traffic car and the spawner: the way to the scene manager, and the vehicle
/// operations that act on `carController`.
class FLW_Core : public engine::Behaviour {
  public:
    engine::Ref<FLW_CarController> carController;
    engine::Ref<FLW_SceneManager> sceneManager;

    /// The scene's traffic manager, found or created on first use.
    FLW_SceneManager* FLWSceneManager();

    /// Clears the car's inputs, drivetrain state, timers and motion; the route is kept.
    void ResetVehicle();
    /// One target speed per forward gear, km/h; the list is kept and refilled on each call.
    const std::vector<float>& FindTargetSpeed();
    /// The first gear whose target speed is above the car's speed; the top gear when the car
    /// is faster than every target.
    int FindEligibleGear();
    /// Positive when `targetDir` lies to the right of `fwd` about `up`.
    static float AngleDir(const engine::Vector3& fwd, const engine::Vector3& targetDir,
                          const engine::Vector3& up);

  private:
    std::vector<float> targetSpeeds_;
};
