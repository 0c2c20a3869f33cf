#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Raises the traction helper's strength with its level.
class MOTA_VehicleUpgrade_Handling : public MOTA_Component {
  public:
    float defHandling =
        -1.0f;                ///< [0, 1], the authored traction helper strength; -1 until captured
    float efficiency = 1.2f;  ///< unitless factor at level 5

    int HandlingLevel() const { return _handlingLevel; }
    /// Values of 6 and above leave the level as it is.
    void SetHandlingLevel(int value) {
        if (value < 6) _handlingLevel = value;
    }

    void Initialize();
    using MOTA_Component::Initialize;
    void UpdateStats();
    /// Level 0 and the captured authored value back on the vehicle.
    void Restore();
    void Update() override;

  private:
    int _handlingLevel = 0;
};
