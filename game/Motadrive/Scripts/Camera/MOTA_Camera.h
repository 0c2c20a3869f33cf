#pragma once
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class Camera;
class GameObject;
class PointerEventData;
class Transform;
}  // namespace engine

class MOTA_CarController;
class MOTA_HoodCamera;
class MOTA_WheelCamera;
struct MOTA_Inputs;

/// The player camera rig: the rig object carries the chase pose, its child "Pivot" a short-lived
/// collision offset and the engine camera below the pivot the field of view. It follows the
/// vehicle the scene manager registers in one of six views and keeps it in sight.
class MOTA_Camera : public MOTA_GenericComponent {
  public:
    enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5 };
    enum class TPSMode { TPS1 = 0, TPS2 = 1 };

    /// The followed vehicle and its two camera mounts, found once each.
    class CameraTarget {
      public:
        engine::Ref<MOTA_CarController> playerVehicle;
        /// The first hood (wheel) camera below the vehicle; none without a vehicle.
        MOTA_HoodCamera* HoodCamera();
        MOTA_WheelCamera* WheelCamera();

      private:
        engine::Ref<MOTA_HoodCamera> _hoodCamera;
        engine::Ref<MOTA_WheelCamera> _wheelCamera;
    };

    CameraTarget cameraTarget;
    bool isRendering = true;
    engine::Ref<engine::Camera> actualCamera;
    engine::Ref<engine::GameObject> pivot;
    std::shared_ptr<MOTA_Inputs> inputs;

    CameraMode cameraMode = CameraMode::TPS;
    CameraMode lastCameraMode = CameraMode::TPS;
    TPSMode tPSMode = TPSMode::TPS2;
    bool TPSLockX = true;
    bool TPSLockY = true;
    bool TPSLockZ = false;
    bool TPSFreeFall = true;
    bool TPSDynamic = false;
    bool useTopCameraMode = false;
    bool useHoodCameraMode = true;
    bool useOrbitInTPSCameraMode = true;
    bool useOrbitInHoodCameraMode = true;
    bool useOrbitOnlyHolding = true;
    bool orbitHolding = false;
    bool useWheelCameraMode = true;
    bool useFixedCameraMode = true;
    bool useCinematicCameraMode = true;
    bool useOrthoForTopCamera = false;
    bool useOcclusion = true;
    int occlusionLayerMask = ~0;
    bool occluded = false;
    bool useAutoChangeCamera = false;
    float autoChangeCameraTimer = 0.0f;  ///< s

    engine::Vector3 topCameraAngle{45.0f, 45.0f, 0.0f};  ///< degrees
    float topCameraDistance = 100.0f;                    ///< m
    float maximumZDistanceOffset = 10.0f;                ///< m, look-ahead at full speed
    float topCameraDistanceOffset = 0.0f;                ///< m
    engine::Vector3 targetPosition;
    int direction = 1;

    float TPSDistance = 6.5f;         ///< m
    float TPSHeight = 1.5f;           ///< m
    float TPSRotationDamping = 0.5f;  ///< unitless
    float TPSTiltMaximum = 15.0f;     ///< degrees
    float TPSTiltMultiplier = 1.0f;   ///< unitless
    float TPSYaw = 0.0f;              ///< degrees of extra roll
    float TPSPitch = 7.5f;            ///< degrees
    bool TPSAutoFocus = true;
    bool TPSAutoReverse = true;
    engine::Vector3 TPSOffset{0.0f, 0.0f, 0.2f};  ///< m in the vehicle's frame
    engine::Vector3 TPSStartRotation;             ///< degrees (x pitch, y yaw), applied once
    engine::Quaternion TPSLastRotation = engine::Quaternion::identity();
    float TPSTiltAngle = 0.0f;        ///< degrees
    float targetFieldOfView = 60.0f;  ///< degrees (orthographic size in the top view)
    float TPSMinimumFOV = 40.0f;      ///< degrees
    float TPSMaximumFOV = 60.0f;      ///< degrees at 150 km/h
    float hoodCameraFOV = 60.0f;      ///< degrees
    float wheelCameraFOV = 60.0f;     ///< degrees
    float minimumOrtSize = 10.0f;     ///< m
    float maximumOrtSize = 20.0f;     ///< m at 100 km/h
    int cameraSwitchCount = 0;

    float xVelocity = 0.0f;
    float yVelocity = 0.0f;
    float zVelocity = 0.0f;
    engine::Vector3 accelerationVelocity;
    engine::Vector3 acceleration;
    engine::Vector3 lastVelocity;
    engine::Vector3 acceleration_Smoothed;
    engine::Vector3 collisionDirection;
    engine::Vector3 collisionPos;
    engine::Quaternion collisionRot = engine::Quaternion::identity();

    float orbitX = 0.0f;  ///< degrees
    float orbitY = 0.0f;  ///< degrees
    float orbitX_Smoothed = 0.0f;
    float orbitY_Smoothed = 0.0f;
    float minOrbitY = -15.0f;  ///< degrees
    float maxOrbitY = 70.0f;   ///< degrees
    float orbitXSpeed = 100.0f;
    float orbitYSpeed = 100.0f;
    float orbitSmooth = 40.0f;  ///< per second
    bool orbitReset = true;
    float orbitResetTimer = 0.0f;  ///< s
    float oldOrbitX = 0.0f;
    float oldOrbitY = 0.0f;
    bool lookBackNow = false;
    engine::Ref<engine::Transform> TPSAccelerationPoint;

    void SetTarget(MOTA_CarController* player);
    void RemoveTarget();
    /// The next available view of the cycle.
    void ChangeCamera();
    /// A hood or wheel view the vehicle has no camera for is refused with an error line.
    void ChangeCamera(CameraMode mode);
    void ToggleCamera(bool state) { isRendering = state; }
    void ResetCamera();
    bool IsCameraActive() const;
    /// Fits the chase distance and height to the vehicle's size (or to the given objects');
    /// a new fit ends the one running.
    void AutoFocus();
    void AutoFocus(engine::Transform* t1);
    void AutoFocus(engine::Transform* t1, engine::Transform* t2);
    void AutoFocus(engine::Transform* t1, engine::Transform* t2, engine::Transform* t3);
    void OnDrag(const engine::PointerEventData& pointerData);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    /// The followed vehicle while it exists and is active, else none.
    MOTA_CarController* ActiveVehicle() const;
    /// Whether a view can be entered now; a view without its camera is never available.
    bool IsAvailable(CameraMode mode);
    bool HasMount(CameraMode mode);
    void OrbitInput();
    void OrbitStep(MOTA_CarController& vehicle);
    void ChaseTPS1(MOTA_CarController& vehicle);
    void ChaseTPS2(MOTA_CarController& vehicle);
    void TopStep(MOTA_CarController& vehicle);
    void EaseCollisionOffsets();
    void DynamicFrameStep(MOTA_CarController& vehicle);
    void AccelerationMeasure(MOTA_CarController& vehicle);
    /// The nearest hit on the segment that is no trigger and not the vehicle's; false without.
    bool NearestObstacle(const engine::Vector3& from, const engine::Vector3& to,
                         MOTA_CarController& vehicle, engine::RaycastHit& hit);
    void OcclusionRay(const engine::Vector3& from, MOTA_CarController& vehicle);
    float AccelerationPointOffset(MOTA_CarController& vehicle) const;
    void StartAutoFocus(float size, float seconds);
    engine::Routine AutoFocusRoutine(float size, float seconds);
    void OnChangedCamera() { ChangeCamera(); }
    void OnLookBack(bool state) { lookBackNow = state; }
    void OnHoldOrbit(bool state) { orbitHolding = state; }

    engine::RoutineHandle autoFocusRoutine_;
    std::vector<engine::RaycastHit> hits_;
};
