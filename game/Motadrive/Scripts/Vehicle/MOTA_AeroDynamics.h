#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

/// Owns the vehicle's centre of mass and adds down force, air and rolling resistance every
/// physics step; puts an overturned, almost stopped vehicle back on its wheels.
class MOTA_AeroDynamics : public MOTA_Component {
  public:
    engine::Ref<engine::Transform> com;  ///< the centre-of-mass marker, read through COM()
    float downForce = 10.0f;             ///< N per km/h
    float airResistance = 10.0f;         ///< N, times up to 50 at 180 km/h
    float wheelResistance = 10.0f;       ///< N, times 15 while rolling off the throttle
    bool dynamicCOM = false;             ///< follow the marker every step
    bool autoReset = true;
    float autoResetTime = 3.0f;   ///< s on the side or the roof before the vehicle is righted
    float autoResetTimer = 0.0f;  ///< s

    /// The marker: the authored one, else the direct child "COM", else a new child "COM" at
    /// (0, -0.3, 0).
    engine::Transform* COM();

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override { autoResetTimer = 0.0f; }

    void Start() override;
    void FixedUpdate() override;

  private:
    void ApplyCenterOfMass(engine::Rigidbody& body);
    void CheckOverturn(engine::Rigidbody& body, float speed);

    engine::Ref<engine::Rigidbody> _rigid;
};
