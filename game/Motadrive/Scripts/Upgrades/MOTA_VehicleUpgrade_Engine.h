#pragma once
#include "Motadrive/Scripts/Base/MOTA_Component.h"

/// Raises the engine's peak torque with its level.
class MOTA_VehicleUpgrade_Engine : public MOTA_Component {
  public:
    float defEngine = -1.0f;  ///< N·m, the engine's authored peak torque; -1 until captured
    float efficiency = 1.2f;  ///< unitless factor at level 5

    int EngineLevel() const { return _engineLevel; }
    /// Values of 6 and above leave the level as it is.
    void SetEngineLevel(int value) {
        if (value < 6) _engineLevel = value;
    }

    void Initialize();
    using MOTA_Component::Initialize;
    void UpdateStats();
    /// Level 0 and the captured authored value back on the vehicle.
    void Restore();
    void Update() override;

  private:
    int _engineLevel = 0;
};
