#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

class MOTA_Axle;

/// The vehicle's wheel part around the engine wheel collider on its object: it collects the
/// torques its axle and the stability aids add during a physics step and applies them once
/// with the stability cuts, finds the ground under the tyre and sets the tyre friction for it.
class MOTA_WheelCollider : public MOTA_Component {
  public:
    engine::Ref<MOTA_Axle> connectedAxle;
    /// The last contact with the ground; kept while the wheel is in the air.
    engine::WheelHit wheelHit;
    bool alignWheels = true;
    bool isGrounded = false;
    bool isSkidding = false;
    int groundIndex = 0;          ///< into the ground materials' frictions
    float motorTorque = 0.0f;     ///< N·m collected in this step
    float brakeTorque = 0.0f;     ///< N·m collected in this step
    float steerInput = 0.0f;      ///< [-1, 1]
    float handbrakeInput = 0.0f;  ///< [0, 1], handbrake share collected in this step
    engine::Ref<engine::Transform> wheelModel;
    float width = 0.25f;                   ///< m, skid-mark width
    float wheelRotation = 0.0f;            ///< degrees
    float camber = 0.0f;                   ///< degrees
    float caster = 0.0f;                   ///< degrees
    float offset = 0.0f;                   ///< m
    float totalSlip = 0.0f;                ///< unitless
    float wheelSlipAmountSideways = 0.0f;  ///< unitless, the tyre contact's sideways slip
    float wheelSlipAmountForward = 0.0f;   ///< unitless, the tyre contact's forward slip
    float bumpForce = 0.0f;                ///< N
    float oldForce = 0.0f;                 ///< N
    bool drawSkid = true;
    int lastSkidmark = -1;
    engine::WheelFrictionCurve forwardFrictionCurve;
    engine::WheelFrictionCurve sidewaysFrictionCurve;
    engine::WheelFrictionCurve forwardFrictionCurve_Def;
    engine::WheelFrictionCurve sidewaysFrictionCurve_Def;
    engine::Ref<engine::AudioSource> skidAudioSource;
    std::shared_ptr<engine::AudioClip> skidClip;
    float skidVolume = 0.0f;      ///< [0, 1]
    float cutTractionESP = 0.0f;  ///< unitless cut strength of this step, times the sideways slip
    float cutTractionTCS = 0.0f;  ///< unitless cut strength of this step, times the forward slip
    float cutBrakeABS = 0.0f;     ///< [0, 1] of the brake torque cut in this step
    bool deflated = false;
    float deflatedRadiusMultiplier = 0.8f;     ///< unitless
    float deflatedStiffnessMultiplier = 0.5f;  ///< unitless
    float defRadius = -1.0f;                   ///< m before the first deflation; -1 = not yet known
    bool driftMode = false;
    float minForwardStiffnessForDrift = 0.75f;   ///< unitless
    float maxForwardStiffnessForDrift = 1.25f;   ///< unitless
    float minSidewaysStiffnessForDrift = 0.45f;  ///< unitless
    float maxSidewaysStiffnessForDrift = 1.0f;   ///< unitless
    float sqrVel = 0.0f;  ///< unitless drift measure: sideways speed² (m²/s²) / 50 plus slip

    /// The engine wheel collider on this object, looked up once.
    engine::WheelCollider* WheelCollider();

    void AddMotorTorque(float torque);
    void AddBrakeTorque(float torque);
    void AddHandbrakeTorque(float torque);
    void CutTractionESP(float value);
    void CutTractionTCS(float value);
    void CutBrakeABS(float value);
    /// Degrees from the axle; the inner wheel of a turn steers more than the outer one.
    void ApplySteering(float steering);
    void SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip,
                                  float asymptoteValue);
    void SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip,
                                   float asymptoteValue);
    void Deflate();
    void Inflate();
    void Reload() override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// Keeps the visible wheel on the collider's pose with spin, steering, camber, caster and
    /// offset.
    void Update() override;
    /// Each physics step while `drawSkid`: a mark section while the tyre slips beyond the
    /// ground's threshold on the ground, else the next mark starts a new trail.
    void DrawSkidmarks();
    /// Each physics step: the ground's skid sound, as loud as the slip beyond its threshold.
    void PlaySkidSound();

  private:
    bool ColliderEnabled();
    void ApplyMotorTorque(engine::WheelCollider& collider);
    void ApplyBrakeTorque(engine::WheelCollider& collider);
    void FindGroundIndex(engine::WheelCollider& collider);
    int TerrainGroundIndex(const std::shared_ptr<engine::PhysicMaterial>& material);
    void ApplyFrictions(engine::WheelCollider& collider);
    void Drift();
    // The presentation side: the visible wheel, skid marks and the skid sound.
    void SetUpVisuals();
    void CreatePivot();
    float VehicleSpeed();  ///< m/s

    engine::Ref<engine::WheelCollider> _wheelCollider;
    /// Ground of this wheel's previous skid-mark request: a change starts a new trail.
    int _lastSkidGround = 0;
};
