#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Routine.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationData.h"
#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

class MOTA_Axle;

/// Tunes the suspension, the cambers and the wheel-smoke and headlight colours. Its record is
/// the loadout's own, so every change reaches the stored loadout; beside it it keeps the
/// vehicle's authored values, taken once, for `Restore`.
class MOTA_VehicleUpgrade_CustomizationManager : public MOTA_UpgradeComponent {
  public:
    std::shared_ptr<MOTA_CustomizationData> customizationData =
        std::make_shared<MOTA_CustomizationData>();
    std::shared_ptr<MOTA_CustomizationData> customizationDataDefault =
        std::make_shared<MOTA_CustomizationData>();

    void SetFrontCambers(float camberAngle);
    void SetRearCambers(float camberAngle);
    /// Both wheels of the axle must exist; they share the left wheel's damper and rest point.
    void SetFrontSuspensionsSpringForce(float targetValue);
    void SetRearSuspensionsSpringForce(float targetValue);
    void SetFrontSuspensionsSpringDamper(float targetValue);
    void SetRearSuspensionsSpringDamper(float targetValue);
    /// m; 0.01 and less give 0.05.
    void SetFrontSuspensionsDistances(float distance);
    void SetRearSuspensionsDistances(float distance);
    /// [0, 1], clamped (not a number gives 0): the rest point along the travel, stored and put
    /// on the wheels as it is.
    void SetFrontSuspensionsTargetPos(float targetPosition);
    void SetRearSuspensionsTargetPos(float targetPosition);
    void SetAllSuspensionsTargetPos(float targetPosition);
    /// Every wheel effect's start colour, kept see-through (alpha 0.35); nothing is stored on a
    /// vehicle without wheel effects.
    void SetSmokeColor(engine::Color color);
    /// Every low- and high-beam lamp's light; nothing is stored without a lights part.
    void SetHeadlightsColor(engine::Color color);
    /// Asks the damage part for a repair; nothing is stored.
    void Repair();

    /// At the end of the frame: the loadout's record, taken from the vehicle when it was never
    /// tuned, is put on the vehicle.
    void Initialize();
    using MOTA_UpgradeComponent::Initialize;
    /// The authored values back on the vehicle and in the loadout.
    void Restore();

  private:
    engine::Routine InitializeRoutine();
    /// The vehicle's present values into `record`.
    void Capture(MOTA_CustomizationData& record);
    void ApplyAll(const MOTA_CustomizationData& values);
    MOTA_Axle* AxleOf(bool front);
    void SetCambers(bool front, float angle);
    void SetSpring(bool front, float value, bool damper);
    void SetDistances(bool front, float distance);
    void SetTargetPos(bool front, float targetPosition);
    void Changed();
};
