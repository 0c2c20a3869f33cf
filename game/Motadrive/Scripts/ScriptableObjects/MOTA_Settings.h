#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Enum/MOTA_DifferentialType.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class Prefab;
}  // namespace engine

/// The vehicle component's shared settings asset, loaded by name on first use. Run-time writes
/// (mobile controller, behaviour index) are seen by every reader and are not saved.
class MOTA_Settings : public engine::Object {
  public:
    enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

    /// One behaviour preset; the hub applies it to every vehicle (CheckBehavior).
    struct BehaviorType {
        std::string behaviorName;
        bool ABS = false;
        bool ESP = false;
        bool TCS = false;
        bool steeringHelper = false;
        bool tractionHelper = false;
        bool angularDragHelper = false;
        bool driftMode = false;
        bool driftAngleLimiter = false;
        float driftAngleLimit = 0.0f;             ///< degrees
        float driftAngleCorrectionFactor = 0.0f;  ///< unitless
        engine::AnimationCurve steeringCurve;     ///< unitless steering factor by speed (km/h)
        float steeringSensitivity = 0.0f;         ///< unitless
        bool counterSteering = false;
        bool limitSteering = false;
        MOTA_DifferentialType differentialType = MOTA_DifferentialType::Open;
        float counterSteeringMinimum =
            0.0f;  ///< unitless, bounds of the input's counterSteerFactor
        float counterSteeringMaximum = 0.0f;         ///< unitless
        float steeringSpeedMinimum = 0.0f;           ///< unitless, bounds of each axle's steerSpeed
        float steeringSpeedMaximum = 0.0f;           ///< unitless
        float steeringHelperStrengthMinimum = 0.0f;  ///< [0, 1]
        float steeringHelperStrengthMaximum = 0.0f;  ///< [0, 1]
        float tractionHelperStrengthMinimum = 0.0f;  ///< [0, 1]
        float tractionHelperStrengthMaximum = 0.0f;  ///< [0, 1]
        float angularDrag = 0.0f;                    ///< 1/s, the body's angular drag
        float angularDragHelperMinimum = 0.0f;       ///< [0, 1]
        float angularDragHelperMaximum = 0.0f;       ///< [0, 1]
        float antiRollMinimum = 0.0f;                ///< N per m of travel difference
        float gearShiftingThreshold = 0.0f;          ///< [0, 1] of a gear's speed band
        float gearShiftingDelayMinimum = 0.0f;       ///< s
        float gearShiftingDelayMaximum = 0.0f;       ///< s
        // Tyre friction curves, front (_F) and rear (_R); all unitless: slips, and friction
        // forces per unit of load.
        float forwardExtremumSlip_F = 0.0f;     ///< unitless
        float forwardExtremumValue_F = 0.0f;    ///< unitless
        float forwardAsymptoteSlip_F = 0.0f;    ///< unitless
        float forwardAsymptoteValue_F = 0.0f;   ///< unitless
        float forwardExtremumSlip_R = 0.0f;     ///< unitless
        float forwardExtremumValue_R = 0.0f;    ///< unitless
        float forwardAsymptoteSlip_R = 0.0f;    ///< unitless
        float forwardAsymptoteValue_R = 0.0f;   ///< unitless
        float sidewaysExtremumSlip_F = 0.0f;    ///< unitless
        float sidewaysExtremumValue_F = 0.0f;   ///< unitless
        float sidewaysAsymptoteSlip_F = 0.0f;   ///< unitless
        float sidewaysAsymptoteValue_F = 0.0f;  ///< unitless
        float sidewaysExtremumSlip_R = 0.0f;    ///< unitless
        float sidewaysExtremumValue_R = 0.0f;   ///< unitless
        float sidewaysAsymptoteSlip_R = 0.0f;   ///< unitless
        float sidewaysAsymptoteValue_R = 0.0f;  ///< unitless
    };

    using Template = std::shared_ptr<engine::Prefab>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    static std::shared_ptr<MOTA_Settings> instance;

    bool multithreading = true;
    int behaviorSelectedIndex = 0;
    bool overrideFPS = true;
    bool overrideFixedTimeStep = true;
    float fixedTimeStep = 0.02f;  ///< s
    bool overrideAutoSyncTransforms = true;
    bool autoSyncTransforms = true;
    float maxAngularVelocity = 6.0f;  ///< rad/s
    int maxFPS = 60;                  ///< frames/s
    bool overrideBehavior = true;
    std::vector<BehaviorType> behaviorTypes;
    bool useFixedWheelColliders = true;
    bool autoReset = true;
    bool useTelemetry = false;
    bool useInputDebugger = false;
    bool useNewInputSystem = true;
    bool autoSaveLoadInputRebind = true;
    MobileController mobileController = MobileController::TouchScreen;
    bool mobileControllerEnabled = false;
    float gyroSensitivity = 2.5f;  ///< unitless
    bool setLayers = true;
    std::string MOTALayer = "MOTA_Vehicle";
    std::string MOTAWheelColliderLayer = "MOTA_WheelCollider";
    std::string MOTADetachablePartLayer = "MOTA_DetachablePart";
    std::string MOTAPropLayer = "MOTA_Prop";
    bool useHeadLightsAsVertexLights = false;
    bool useBrakeLightsAsVertexLights = true;
    bool useReverseLightsAsVertexLights = true;
    bool useIndicatorLightsAsVertexLights = true;
    bool useOtherLightsAsVertexLights = true;
    Template headLights_Low, headLights_High, brakeLights, reverseLights, indicatorLights_L,
        indicatorLights_R, tailLights, lightBox;
    Template MOTAMainCamera;
    Template MOTAHoodCamera, MOTAWheelCamera, MOTACinematicCamera, MOTAFixedCamera, MOTACanvas,
        MOTATelemetry;
    std::shared_ptr<engine::AudioMixerGroup> audioMixer;
    Clip engineLowClipOn, engineLowClipOff, engineMedClipOn, engineMedClipOff, engineHighClipOn,
        engineHighClipOff, engineIdleClipOn, engineIdleClipOff, engineStartClip, reversingClip,
        windClip, brakeClip, wheelDeflateClip, wheelInflateClip, wheelFlatClip, indicatorClip,
        bumpClip, NOSClip, turboClip;
    std::vector<Clip> gearClips, crashClips, blowoutClip, exhaustFlameClips;
    Template contactParticles, scratchParticles, wheelSparkleParticles, exhaustGas;
    Template skidmarksManager;
    Template wheelBlur;
    std::shared_ptr<engine::Object> lensFlareData;
    bool foldGeneralSettings = false, foldBehaviorSettings = false, foldControllerSettings = false,
         foldUISettings = false, foldWheelPhysics = false, foldOptimization = false,
         foldTagsAndLayers = false, foldExtensions = false, resourcesSettings = false;

    /// The asset "MOTA_Settings"; none while it is missing or of another type (retried on the
    /// next read).
    static MOTA_Settings* Instance();

    /// None when presets are off. A missing preset list or an index outside it also gives
    /// none, with an error line, so readers never index past the list.
    BehaviorType* SelectedBehaviorType();

    /// Unknown keys are ignored and missing keys keep the defaults above.
    void FromJson(const nlohmann::json& json);
};

/// The name the settings panel and the facade log ("TouchScreen", "Gyro", ...).
const char* ToString(MOTA_Settings::MobileController controller);
