#pragma once
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include "Flowtide/Scripts/FLW_Core.h"
#include "Flowtide/Scripts/FLW_Output.h"
#include "Flowtide/Scripts/FLW_VehicleTypes.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class Collision;
class LensFlare;
class Light;
class MeshRenderer;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

class FLW_Lane;
class FLW_Waypoint;

/// An AI car of the traffic: it follows waypoints with a look-ahead point, derives its pedals
/// from the waypoints' desired speeds and from what its rays see, drives its wheel colliders
/// through its own small drivetrain, shows its lamps, plays its engine, backs up when stuck and
/// may crash. Navigation and life cycle live in FLW_CarController.cpp, sensing and speed
/// control in FLW_CarControllerSensing.cpp, the drivetrain in FLW_CarControllerDrivetrain.cpp,
/// lamps, sound, paint and detail in FLW_CarControllerPresentation.cpp.
class FLW_CarController : public FLW_Core {
  public:
    struct Wheel {
        engine::Ref<engine::Transform> wheelModel;
        engine::Ref<engine::WheelCollider> wheelCollider;
        bool isTraction = false;
        bool isSteering = false;
        bool isBraking = false;
    };

    /// Local half-sizes of the body, m.
    struct Bound {
        float front = 2.5f;
        float rear = -2.5f;
        float left = -1.0f;
        float right = 1.0f;
        float up = 0.5f;
        float down = -0.5f;
    };

    enum class LightType { Brake = 0, Indicator_L = 1, Indicator_R = 2, Headlight = 3 };

    struct Lights {
        engine::Ref<engine::Light> light;
        LightType lightType = LightType::Brake;
        float intensity = 1.0f;
        float smoothness = 20.0f;  ///< 1/s
        engine::Ref<engine::LensFlare> flare;
        float flareIntensity = 0.85f;
        engine::Ref<engine::MeshRenderer> meshRenderer;
        std::string shaderKeyword = "_EmissionColor";
        int materialIndex = 0;
    };

    struct Paint {
        engine::Ref<engine::MeshRenderer> meshRenderer;
        int materialIndex = 0;
        std::string colorString = "_Color";
    };

    using onTrafficSpawned = engine::Event<FLW_CarController*>;
    using onTrafficDeSpawned = engine::Event<FLW_CarController*>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Transform> COM;
    std::vector<Wheel> wheels;
    FLW_VehicleTypes::VehicleType vehicleType = FLW_VehicleTypes::VehicleType::Light;
    Bound bounds;

    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float clutchInput = 1.0f;
    float fuelInput = 0.0f;
    float idleInput = 0.0f;
    float throttleInputRaw = 0.0f;
    float brakeInputRaw = 0.0f;
    float steerInputRaw = 0.0f;
    float clutchInputRaw = 1.0f;
    float clutchVelocity = 0.0f;
    float engineVelocity = 0.0f;  ///< rpm/s

    bool engineRunning = true;
    engine::AnimationCurve engineTorqueCurve;  ///< N·m by rpm
    bool autoGenerateEngineRPMCurve = true;
    float maxEngineTorqueAtRPM = 4000.0f;         ///< rpm
    float wantedEngineRPMRaw = 0.0f;              ///< rpm
    float engageClutchRPM = 600.0f;               ///< rpm
    float currentEngineRPM = 0.0f;                ///< rpm
    float minEngineRPM = 800.0f;                  ///< rpm
    float maxEngineRPM = 7000.0f;                 ///< rpm
    float tractionWheelRPM2EngineRPM = 0.0f;      ///< rpm
    float wheelRPM2Speed = 0.0f;                  ///< km/h at the wheels
    float targetWheelSpeedForCurrentGear = 0.0f;  ///< km/h

    std::vector<float> gearRatios = {4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f};
    int currentGear = 0;
    float gearShiftThreshold = 0.8f;
    float gearShiftUpRPM = 5000.0f;    ///< rpm
    float gearShiftDownRPM = 3250.0f;  ///< rpm
    float gearShiftingTime = 0.2f;     ///< s
    bool gearShiftingNow = false;
    bool dontGearShiftTimer = true;
    float lastTimeShifted = 0.0f;  ///< s left of the pause between shifts

    float differentialRatio = 3.6f;
    float engineTorque = 200.0f;  ///< N·m
    float maximumSpeed = 160.0f;  ///< km/h
    float desiredSpeed = 0.0f;    ///< km/h
    float brakeTorque = 1000.0f;  ///< N·m
    float steerAngle = 40.0f;     ///< degrees
    int direction = 1;
    float currentSpeed = 0.0f;       ///< km/h
    float waitingAtWaypoint = 0.0f;  ///< s
    bool stopNow = false;

    engine::Ref<FLW_Waypoint> currentWaypoint;
    engine::Ref<FLW_Waypoint> nextWaypoint;
    engine::Ref<FLW_Waypoint> pastWaypoint;
    float lookAhead = 0.125f;  ///< s of travel at the current speed (+10 km/h)

    bool interconnecting = false;
    bool willTurnLeft = false;
    bool willTurnRight = false;
    bool isNight = false;
    bool checkUpsideDown = false;
    float m_checkUpsideDown = 0.0f;  ///< s
    bool canCrash = false;
    float crashImpact = 3.0f;          ///< m/s of relative speed
    float disableAfterCrash = 0.0f;    ///< s
    float m_disableAfterCrash = 0.0f;  ///< s
    bool crashed = false;
    bool canTakeover = false;
    bool stoppedForReason = false;
    float stoppedTime = 0.0f;           ///< s
    float timeNeededToTakeover = 3.0f;  ///< s
    bool passingObstacle = false;
    bool ignoreInputs = false;
    bool useSideRaycasts = false;
    float overtakingTimer = 0.0f;  ///< s
    float waitForHorn = 0.0f;      ///< s
    bool smoothInputs = true;
    bool useRaycasts = true;

    std::vector<engine::RaycastHit> hit;
    int raycastOrder = -1;
    engine::LayerMask raycastLayermask = engine::Physics::AllLayers;
    float raycastDistanceOrg = 3.0f;  ///< m
    float raycastDistance = 3.0f;     ///< m
    float raycastDistanceRate = 20.0f;
    float raycastHitDistance = 0.0f;  ///< m; 0 without an obstacle
    engine::Vector3 raycastOrigin;    ///< m, car space
    engine::Ref<FLW_CarController> raycastedVehicle;

    std::vector<Lights> lights;
    float indicatorTimer = 0.0f;                            ///< s
    engine::Vector3 spawnPositionOffset{0.0f, 0.5f, 0.0f};  ///< m
    engine::Ref<engine::Transform> navigator;
    engine::Ref<engine::Transform> navigatorPoint;
    engine::Ref<engine::BoxCollider> projection;

    bool optimization = true;
    float distanceForLOD = 100.0f;  ///< m
    bool wheelAligning = true;
    bool lighting = true;
    bool sounding = true;

    engine::Ref<engine::AudioSource> engineSoundOnSource;
    engine::Ref<engine::AudioSource> engineSoundOffSource;
    engine::Ref<engine::AudioSource> hornSource;
    Clip engineSoundOn;
    Clip engineSoundOff;
    Clip horn;
    float minAudioRadius = 5.0f;   ///< m
    float maxAudioRadius = 50.0f;  ///< m
    float minAudioVolume = 0.1f;
    float maxAudioVolume = 0.5f;
    float minAudioPitch = 0.6f;
    float maxAudioPitch = 1.2f;

    std::vector<Paint> paints;
    std::vector<engine::Ref<FLW_CarController>> closerVehicles;

    static inline onTrafficSpawned OnTrafficSpawned;
    static inline onTrafficDeSpawned OnTrafficDeSpawned;

    FLW_Event_Output outputEvent_OnEnable;
    FLW_Output outputOnEnable;
    FLW_Event_Output outputEvent_OnDisable;
    FLW_Output outputOnDisable;
    FLW_Event_Output outputEvent_OnCollision;
    FLW_Output outputOnCollision;

    engine::Rigidbody* Rigid();
    FLW_Lane* CurrentLane() const;
    FLW_Lane* NextLane() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Current and next waypoint := `waypoint` (the spawner's placement).
    void SetWaypoint(FLW_Waypoint* waypoint);
    /// The nearest waypoint of the scene becomes current and next.
    void FindClosest();
    void PassWaypoint();
    /// Backs up with full right lock for 1 s, then overtakes for 1 s. A reverse already under
    /// way is not restarted.
    void Reverse();
    /// Starts a shift to `gear`: 0.2 s (gearShiftingTime) with the clutch open.
    void ShiftTo(int gear);
    void ShiftUp();
    void ShiftToGear(int gear);
    void DisableAllAudioSources();
    void DestroyAllAudioSources();
    void PaintBody();
    void Lighting(Lights& light, float target, float smoothness);
    void LensFlare(engine::Light* light, engine::LensFlare* flare, float flareIntensity);

  private:
    // Frame steps, in the order Update runs them.
    void Inputs();
    void Navigation();
    void SizeProjector();
    void WheelAlign();
    void LevelOfDetail();
    void LightsStep();
    void NearbyVehicles();
    void Sounds();
    void StuckCheck();
    void CrashAndUpsideDown();
    void ReverseAndShiftTimers();
    // Physics steps, in the order FixedUpdate runs them.
    void Throttle();
    void Brake();
    void EngineStep();
    void Clutch();
    void Gearbox();
    void Steering();
    void FrontRays();
    void SideRays();
    void WheelColliders();

    bool IsPartOfThisCar(const engine::RaycastHit& h) const;
    float GearRatio() const;
    float TargetSpeedOfGear(int gear) const;
    void CreateSoundSources();
    /// Property ids and the lamps' own material instances, made before the first drive.
    void PrepareLamps();

    // The shift and the reverse are timed steps rather than coroutines so that a car running
    // for hours allocates nothing.
    float shiftTimeLeft_ = 0.0f;  ///< s
    int shiftTargetGear_ = 0;
    float reverseTimeLeft_ = 0.0f;  ///< s
    bool reversing_ = false;
    std::vector<engine::RaycastHit> rayHits_;
    std::vector<std::size_t> nearbyScratch_;  ///< indices of the cars NearbyVehicles looks at
    /// Property id of each lamp's `shaderKeyword`, parallel to `lights`.
    std::vector<int> lampColorIds_;
    bool flaresGathered_ = false;
    /// Cars between this one and the one that has the reason they all wait for.
    int reasonHops_ = 0;
    int ignoreRaycastLayer_ = -1;
    int trafficLightLayer_ = -1;
};
