#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class TextBase;
}

class MOTA_CarController;

/// A debugging overlay that writes the player vehicle's state every frame: per wheel its
/// spin, torques, load, steer, slips and ground, then the aids, speeds, rpm, torque, gear,
/// control and the player's and the vehicle's inputs.
class MOTA_Telemetry : public MOTA_GenericComponent {
  public:
    /// The texts of one wheel.
    struct WheelInfo {
        engine::Ref<engine::TextBase> wheelName;
        engine::Ref<engine::TextBase> RPM_Wheel;
        engine::Ref<engine::TextBase> Torque_Wheel;
        engine::Ref<engine::TextBase> Brake_Wheel;
        engine::Ref<engine::TextBase> Force_Wheel;
        engine::Ref<engine::TextBase> Angle_Wheel;
        engine::Ref<engine::TextBase> Sideways_Wheel;
        engine::Ref<engine::TextBase> Forward_Wheel;
        engine::Ref<engine::TextBase> GroundHit_Wheel;
    };

    engine::Ref<MOTA_CarController> carController;
    /// Four are shown; a vehicle with fewer wheels, or an overlay with fewer rows, fills the
    /// rows both have.
    std::vector<WheelInfo> wheelInfos;
    engine::Ref<engine::TextBase> ABS, ESP, TCS;
    engine::Ref<engine::TextBase> wheelSpeed, physicalSpeed, engineRPM, gear, finalTorque,
        controllable;
    engine::Ref<engine::TextBase> throttle_P, steer_P, brake_P, handbrake_P, clutch_P;
    engine::Ref<engine::TextBase> throttle_V, steer_V, brake_V, handbrake_V, clutch_V;

    void Update() override;

  private:
    void Wheels(MOTA_CarController& vehicle);
};
