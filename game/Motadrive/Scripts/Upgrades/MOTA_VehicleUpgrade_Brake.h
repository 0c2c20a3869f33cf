#pragma once
#include <vector>

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"

/// Raises the axles' brake torque with its level.
class MOTA_VehicleUpgrade_Brake : public MOTA_Component {
  public:
    float defBrake = -1.0f;   ///< N·m, the front axle's authored brake torque; -1 until captured
    float efficiency = 1.2f;  ///< unitless factor at level 5

    int BrakeLevel() const { return _brakeLevel; }
    /// Values of 6 and above leave the level as it is.
    void SetBrakeLevel(int value) {
        if (value < 6) _brakeLevel = value;
    }

    void Initialize();
    using MOTA_Component::Initialize;
    void UpdateStats();
    /// Level 0, and every axle back to its own authored torque.
    void Restore();

    /// Each axle's authored brake torque, in the axle list's order.
    std::vector<float> defAxleBrakes;  ///< N·m

  private:
    /// The authored torques, once: the front axle's (the only axle's on a vehicle with one) and
    /// every axle's own.
    void Capture(const MOTA_Axles::AxleList& axles);

    int _brakeLevel = 0;
};
