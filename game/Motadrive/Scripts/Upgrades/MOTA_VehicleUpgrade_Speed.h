#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Lowers the final drive ratio with its level, for a higher top speed.
class MOTA_VehicleUpgrade_Speed : public MOTA_Component {
  public:
    float defRatio = -1.0f;   ///< unitless, the authored final drive ratio; -1 until captured
    float efficiency = 1.2f;  ///< unitless factor at level 5

    int SpeedLevel() const { return _speedLevel; }
    /// Values of 6 and above leave the level as it is.
    void SetSpeedLevel(int value) {
        if (value < 6) _speedLevel = value;
    }

    void Initialize();
    using MOTA_Component::Initialize;
    void UpdateStats();
    /// Level 0 and the captured authored value back on the vehicle.
    void Restore();

  private:
    int _speedLevel = 0;
};
