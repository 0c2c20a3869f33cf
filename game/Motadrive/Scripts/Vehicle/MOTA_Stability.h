#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Rigidbody;
}

class MOTA_Axle;
class MOTA_Axles;

/// The driving aids: ABS, ESP and TCS on the wheels, and the steering, traction, angular-drag
/// and drift-angle helpers on the body, every physics step.
class MOTA_Stability : public MOTA_Component {
  public:
    // Taken from the hub at start.
    engine::Ref<MOTA_Axles> AxleManager;
    engine::Ref<MOTA_Axle> frontAxle;
    engine::Ref<MOTA_Axle> rearAxle;
    std::vector<engine::Ref<MOTA_Axle>> poweredAxles;
    std::vector<engine::Ref<MOTA_Axle>> steeringAxles;
    std::vector<engine::Ref<MOTA_Axle>> brakedAxles;

    // Authored: the aids, their thresholds and strengths.
    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    float engageABSThreshold = 0.35f;  ///< unitless forward slip × brake input
    float engageESPThreshold = 0.5f;   ///< unitless summed sideways slip of an axle
    float engageTCSThreshold = 0.35f;  ///< unitless forward slip
    float ABSIntensity = 1.0f;         ///< [0, 1] brake cut passed to the wheels
    float ESPIntensity = 0.5f;         ///< unitless share of the axle's brake torque
    float TCSIntensity = 1.0f;         ///< unitless traction cut passed to the wheels
    // Run-time state: set each step while the aid acts.
    bool ABSEngaged = false;
    bool ESPEngaged = false;
    bool TCSEngaged = false;
    // Authored: the helpers.
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool angularDragHelper = false;
    bool driftAngleLimiter = false;
    float maxDriftAngle = 30.0f;              ///< degrees
    float driftAngleCorrectionFactor = 3.0f;  ///< 1/s
    float steerHelperStrength = 0.1f;         ///< [0, 1]
    float tractionHelperStrength = 0.1f;      ///< [0, 1]
    float angularDragHelperStrength = 0.1f;   ///< [0, 1]
    // Run-time state of the traction helper.
    float angle = 0.0f;        ///< radians, slip angle of the last step
    float angularVelo = 0.0f;  ///< rad/s, yaw rate of the last step

    void UpdateESP();
    void UpdateTCS();
    void UpdateABS();
    void SteerHelper();
    void TractionHelper();
    void AngularDragHelper();
    void LimitDriftAngle();
    void Drift();

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override;

    void Start() override;
    void FixedUpdate() override;

  private:
    /// Negative strengths, thresholds or intensities cannot be meant; the part skips then.
    bool AuthoredValuesValid() const;
    /// The body the helpers push; none while it is kinematic or missing.
    engine::Rigidbody* DynamicBody();

    engine::Ref<engine::Rigidbody> _rigid;
};
