/*
 * Drives a camera rig around a vehicle through six views. Update eases the field of view and the
 * orbit angles, FixedUpdate measures acceleration and notes blocked sight, and LateUpdate then
 * places the rig for the current view. A view change is just a write to cameraMode: LateUpdate
 * compares it with lastCameraMode and lets ResetCamera do the reparenting and first placement. The
 * chase views carry their heading from frame to frame in TPSLastRotation, which leaves out the
 * pitch and tilt added for effect.
 */
#include "Motadrive/Scripts/Camera/MOTA_Camera.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererBounds.h"
#include "engine/ui/PointerEventData.h"

#include "Motadrive/Scripts/Camera/MOTA_CinematicCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_FixedCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_HoodCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_WheelCamera.h"
#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

namespace {

/// The largest half-size of the box around every renderer below `obj`, trails and particles
/// left out; 0 without one.
float SizeMeasure(const Transform* obj) {
    Bounds box;
    if (!obj || !RenderersBounds(*obj->gameObject(), box, {.skipTrailsAndParticles = true}))
        return 0.0f;
    return std::max({box.extents.x, box.extents.y, box.extents.z});
}

bool Finite(float a, float b, float c) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

/// The vehicle body's velocity in its own frame; zero without a body.
Vector3 LocalVelocity(MOTA_CarController& vehicle) {
    Rigidbody* body = vehicle.Rigid();
    return body ? vehicle.transform()->InverseTransformDirection(body->velocity())
                : Vector3::zero();
}

const char* ViewName(MOTA_Camera::CameraMode mode) {
    return mode == MOTA_Camera::CameraMode::FPS ? "hood" : "wheel";
}

}  // namespace

// The vehicle is checked before the cache, so once the target is removed a mount found earlier is
// no longer handed out. The search includes inactive objects.
MOTA_HoodCamera* MOTA_Camera::CameraTarget::HoodCamera() {
    MOTA_CarController* vehicle = playerVehicle.get();
    if (!vehicle) return nullptr;
    if (!_hoodCamera) _hoodCamera = vehicle->GetComponentInChildren<MOTA_HoodCamera>(true);
    return _hoodCamera.get();
}

MOTA_WheelCamera* MOTA_Camera::CameraTarget::WheelCamera() {
    MOTA_CarController* vehicle = playerVehicle.get();
    if (!vehicle) return nullptr;
    if (!_wheelCamera) _wheelCamera = vehicle->GetComponentInChildren<MOTA_WheelCamera>(true);
    return _wheelCamera.get();
}

void MOTA_Camera::Awake() {
    hits_.reserve(16);
    actualCamera = GetComponentInChildren<Camera>(true);
    if (!actualCamera)
        Debug::LogError("MOTA_Camera: no camera below the rig " + gameObject()->name);
    if (!pivot) {
        Transform* found = transform()->Find("Pivot");
        pivot = found ? found->gameObject() : GameObject::Create("Pivot");
        pivot->transform()->SetParent(transform(), false);
        pivot->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        // With the camera below the pivot, the collision shift and the top view's distance can
        // move the picture while the rig itself keeps to its own position.
        if (Camera* camera = actualCamera.get()) camera->transform()->SetParent(pivot->transform());
    }
}

void MOTA_Camera::OnEnable() {
    MOTA_InputManager::OnChangedCamera.Add(this, &MOTA_Camera::OnChangedCamera);
    MOTA_InputManager::OnLookBackCamera.Add(this, &MOTA_Camera::OnLookBack);
    MOTA_InputManager::OnHoldOrbitCamera.Add(this, &MOTA_Camera::OnHoldOrbit);
    MOTA_Events::Event_OnMOTACameraSpawned(this);
}

void MOTA_Camera::OnDisable() {
    MOTA_InputManager::OnChangedCamera.Remove(this, &MOTA_Camera::OnChangedCamera);
    MOTA_InputManager::OnLookBackCamera.Remove(this, &MOTA_Camera::OnLookBack);
    MOTA_InputManager::OnHoldOrbitCamera.Remove(this, &MOTA_Camera::OnHoldOrbit);
}

void MOTA_Camera::SetTarget(MOTA_CarController* player) {
    // Replacing the whole record also drops the hood and wheel mounts cached for the previous
    // vehicle.
    cameraTarget = CameraTarget();
    cameraTarget.playerVehicle = player;
    if (TPSAutoFocus) AutoFocus();
    ResetCamera();
    // The chase views start each step from this rotation. Seeding it lines the view up with the
    // new vehicle instead of swinging over from the old heading.
    if (player) TPSLastRotation = player->transform()->rotation();
}

void MOTA_Camera::RemoveTarget() {
    // In the hood and wheel views the rig hangs below the vehicle and would be destroyed along
    // with it, so it is detached first.
    transform()->SetParent(nullptr);
    cameraTarget.playerVehicle = nullptr;
}

bool MOTA_Camera::HasMount(CameraMode mode) {
    if (mode == CameraMode::FPS) return cameraTarget.HoodCamera() != nullptr;
    if (mode == CameraMode::WHEEL) return cameraTarget.WheelCamera() != nullptr;
    return true;
}

bool MOTA_Camera::IsAvailable(CameraMode mode) {
    switch (mode) {
        case CameraMode::TPS:
            return true;
        case CameraMode::FPS:
            return useHoodCameraMode && HasMount(mode);
        case CameraMode::WHEEL:
            return useWheelCameraMode && HasMount(mode);
        case CameraMode::FIXED:
            return useFixedCameraMode;
        case CameraMode::CINEMATIC:
            return useCinematicCameraMode;
        case CameraMode::TOP:
            return useTopCameraMode;
    }
    return false;
}

void MOTA_Camera::ChangeCamera() {
    // TPS is always available, so one round of the six views ends the search.
    for (int step = 0; step < 6; ++step) {
        // Counts 0 to 5 and wraps to 0; the number is cast straight to the enum, so the six views
        // must keep those values. A direct switch by mode leaves the counter alone, and the cycle
        // goes on from where it last stopped.
        cameraSwitchCount = cameraSwitchCount >= 5 ? 0 : cameraSwitchCount + 1;
        const auto mode = static_cast<CameraMode>(cameraSwitchCount);
        if (!IsAvailable(mode)) continue;
        if (mode == CameraMode::FIXED) MOTA_FixedCamera::Instance();
        if (mode == CameraMode::CINEMATIC) MOTA_CinematicCamera::Instance();
        ChangeCamera(mode);
        return;
    }
}

// Records the wanted view and leaves the move to the next LateUpdate. A view without its mount is
// refused here, before anything changes.
void MOTA_Camera::ChangeCamera(CameraMode mode) {
    if (!HasMount(mode)) {
        Debug::LogError(std::string("MOTA_Camera: the vehicle has no ") + ViewName(mode) +
                        " camera; the view stays as it is");
        return;
    }
    cameraMode = mode;
    // An occlusion seen in the old view must not send the new one straight back to the chase.
    occluded = false;
}

bool MOTA_Camera::IsCameraActive() const {
    const Camera* camera = actualCamera.get();
    return camera && camera->gameObject()->activeInHierarchy() && camera->isActiveAndEnabled();
}

// An inactive vehicle counts as none for the physics and placement steps. Update reads the target
// directly, so orbit and field of view keep easing for it.
MOTA_CarController* MOTA_Camera::ActiveVehicle() const {
    MOTA_CarController* vehicle = cameraTarget.playerVehicle.get();
    return vehicle && vehicle->gameObject()->activeInHierarchy() ? vehicle : nullptr;
}

void MOTA_Camera::ResetCamera() {
    // Tracking is switched off for whichever view comes next; the fixed view's case below turns it
    // on again.
    if (MOTA_FixedCamera* fixed = MOTA_FixedCamera::Instance()) fixed->canTrackNow = false;
    TPSTiltAngle = 0.0f;
    collisionPos = Vector3::zero();
    collisionRot = Quaternion::identity();
    Camera* camera = actualCamera.get();
    if (camera)
        camera->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    if (pivot)
        pivot->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    orbitHolding = false;
    // The start rotation is used once: its y angle becomes the orbit yaw and its x angle the orbit
    // pitch. It is then zeroed, so later resets begin with no orbit unless it is set again.
    orbitX = TPSStartRotation.y;
    orbitY = TPSStartRotation.x;
    TPSStartRotation = Vector3::zero();
    // The top view may have switched the camera to orthographic, which the other views do not undo
    // themselves.
    if (camera) camera->orthographic = false;
    occluded = false;

    // The view can outlive a change of vehicle, and the new one may lack the mount. Falling back
    // here lets the FPS and WHEEL cases below use their mounts without a null check. Both mode
    // fields are set so that LateUpdate sees no further change and does not reset again.
    if (!HasMount(cameraMode)) {
        Debug::LogError(std::string("MOTA_Camera: the vehicle has no ") + ViewName(cameraMode) +
                        " camera; back to the chase view");
        cameraMode = lastCameraMode = CameraMode::TPS;
    }
    Transform* rig = transform();
    auto mountAt = [rig](Transform* mount) {
        rig->SetParent(mount, false);
        rig->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    };
    switch (cameraMode) {
        case CameraMode::TPS:
            rig->SetParent(nullptr);
            targetFieldOfView = TPSMinimumFOV;
            break;
        case CameraMode::FPS: {
            MOTA_HoodCamera* hood = cameraTarget.HoodCamera();
            mountAt(hood->transform());
            targetFieldOfView = hoodCameraFOV;
            hood->FixShake();
            break;
        }
        case CameraMode::WHEEL: {
            MOTA_WheelCamera* wheel = cameraTarget.WheelCamera();
            mountAt(wheel->transform());
            targetFieldOfView = wheelCameraFOV;
            wheel->FixShake();
            break;
        }
        case CameraMode::FIXED: {
            MOTA_FixedCamera* fixed = MOTA_FixedCamera::Instance();
            mountAt(fixed->transform());
            targetFieldOfView = 60.0f;
            fixed->canTrackNow = true;
            break;
        }
        case CameraMode::CINEMATIC: {
            MOTA_CinematicCamera* cinematic = MOTA_CinematicCamera::Instance();
            mountAt(cinematic->pivot ? cinematic->pivot->transform() : cinematic->transform());
            targetFieldOfView = 30.0f;
            break;
        }
        case CameraMode::TOP:
            rig->SetParent(nullptr);
            targetFieldOfView = minimumOrtSize;
            if (pivot)
                pivot->transform()->SetLocalPositionAndRotation(Vector3::zero(),
                                                                Quaternion::identity());
            if (MOTA_CarController* vehicle = cameraTarget.playerVehicle.get()) {
                Transform* car = vehicle->transform();
                targetPosition = car->position() + car->forward() * topCameraDistanceOffset;
                rig->SetPosition(car->position());
            }
            break;
    }
    // Set at once, not eased, so a cut to another view does not open with a visible zoom.
    if (camera) camera->SetFieldOfView(targetFieldOfView);
}

void MOTA_Camera::Update() {
    if (Camera* camera = actualCamera.get()) {
        GameObject* object = camera->gameObject();
        // Hiding the camera makes IsCameraActive false, which also stops the orbit, physics and
        // placement steps until rendering is switched back on.
        if (isRendering != object->activeSelf()) object->SetActive(isRendering);
    }
    MOTA_CarController* vehicle = cameraTarget.playerVehicle.get();
    if (!vehicle || !IsCameraActive()) return;
    OrbitInput();
    Camera* camera = actualCamera.get();
    const float fov = camera->fieldOfView();
    // Moves a share of the remaining gap each frame: at 0.02 s the share is 0.1, so going from 60
    // to 70 degrees starts with a step of 1. The clamp keeps frames longer than 0.2 s from
    // overshooting.
    camera->SetFieldOfView(fov + (targetFieldOfView - fov) *
                                     Mathf::Clamp(Time::deltaTime() * 5.0f, 0.0f, 1.0f));
    DynamicFrameStep(*vehicle);
}

void MOTA_Camera::OrbitInput() {
    if (!inputs) inputs = MOTA_InputManager::Instance()->GetInputs();
    // In holding mode the angles come from OnDrag instead, so the same mouse movement is not added
    // twice.
    if (!useOrbitOnlyHolding && inputs) {
        orbitX += inputs->mouseInput.x;
        orbitY -= inputs->mouseInput.y;
    }
    // OnDrag adds to the pitch without a limit, so this clamp bounds the input of both sources
    // before it is smoothed.
    orbitY = Mathf::Clamp(orbitY, minOrbitY, maxOrbitY);
    const float t = Mathf::Clamp(Time::deltaTime() * orbitSmooth, 0.0f, 1.0f);
    orbitX_Smoothed = Mathf::Lerp(orbitX_Smoothed, orbitX, t);
    orbitY_Smoothed = Mathf::Lerp(orbitY_Smoothed, orbitY, t);
}

void MOTA_Camera::FixedUpdate() {
    MOTA_CarController* vehicle = ActiveVehicle();
    if (!vehicle || !IsCameraActive()) return;
    RaycastHit hit;
    // The flag is latched: a clear ray does not lower it. It stays up until a view change, a reset
    // or the fixed camera's move consumes it, so LateUpdate cannot miss a block seen in an earlier
    // physics step.
    if (useOcclusion &&
        NearestObstacle(vehicle->transform()->position(), transform()->position(), *vehicle, hit))
        occluded = true;
    // Measured per physics step because it takes a velocity difference between calls, which would
    // vary with the frame rate in Update.
    AccelerationMeasure(*vehicle);
}

void MOTA_Camera::LateUpdate() {
    MOTA_CarController* vehicle = ActiveVehicle();
    // While time stands still the view is frozen, and a view requested in the meantime is applied
    // once time runs again.
    if (!vehicle || !IsCameraActive() || Time::timeScale() <= 0.0f) return;
    switch (cameraMode) {
        case CameraMode::TPS:
            if (useOrbitInTPSCameraMode) OrbitStep(*vehicle);
            if (tPSMode == TPSMode::TPS1)
                ChaseTPS1(*vehicle);
            else
                ChaseTPS2(*vehicle);
            break;
        case CameraMode::FPS: {
            if (useOrbitInHoodCameraMode) OrbitStep(*vehicle);
            Quaternion rotation = vehicle->transform()->rotation();
            if (useOrbitInHoodCameraMode)
                rotation = rotation * Quaternion::Euler(orbitY_Smoothed, orbitX_Smoothed, 0.0f);
            // Takes the vehicle's rotation, not the mount's, so a mount placed at an angle does
            // not turn the hood view. The orbit is applied on top, in the vehicle's frame.
            transform()->SetRotation(rotation);
            break;
        }
        case CameraMode::WHEEL:
            // The comparison after the switch picks this change up, so the rig leaves its mount in
            // the same frame.
            if (useOcclusion && occluded) cameraMode = CameraMode::TPS;
            break;
        case CameraMode::FIXED: {
            MOTA_FixedCamera* fixed = MOTA_FixedCamera::Instance();
            fixed->transform()->SetParent(nullptr);
            if (useOcclusion && occluded) {
                fixed->ChangePosition();
                // Cleared after the move, so the camera changes place again only when a later
                // physics step finds the new spot blocked.
                occluded = false;
            }
            break;
        }
        case CameraMode::CINEMATIC: {
            MOTA_CinematicCamera* cinematic = MOTA_CinematicCamera::Instance();
            cinematic->transform()->SetParent(nullptr);
            targetFieldOfView = cinematic->targetFOV;
            if (useOcclusion && occluded) cameraMode = CameraMode::TPS;
            break;
        }
        case CameraMode::TOP:
            TopStep(*vehicle);
            break;
    }
    // Must come after the view steps, which may themselves fall back to the chase. lastCameraMode
    // is written after the reset because ResetCamera can change cameraMode too.
    if (cameraMode != lastCameraMode) ResetCamera();
    lastCameraMode = cameraMode;
    // Runs after the comparison, so an automatic change, due every 10 s, takes effect in the next
    // LateUpdate.
    if (useAutoChangeCamera) {
        autoChangeCameraTimer += Time::deltaTime();
        if (autoChangeCameraTimer >= 10.0f) {
            autoChangeCameraTimer = 0.0f;
            ChangeCamera();
        }
    } else {
        autoChangeCameraTimer = 0.0f;
    }
}

void MOTA_Camera::OrbitStep(MOTA_CarController& vehicle) {
    const float dt = Time::deltaTime();
    if (orbitX != oldOrbitX) {
        // An orbitX of exactly 0 stands for no orbit. With the vehicle at yaw 350, the view at 10
        // and a first input of 1, a relative orbit starts at 20 + 1 = 21, and copying that to the
        // smoothed value avoids a sweep from 0.
        if (oldOrbitX == 0.0f && orbitX != 0.0f) {
            // The orbit starts where the view looks now. A view that reads the orbit relative to
            // the vehicle (hood, chase locked to its yaw) starts from its present offset; the
            // others read it as a world yaw.
            const bool relative =
                cameraMode == CameraMode::FPS || (tPSMode == TPSMode::TPS1 && TPSLockY);
            const float viewYaw = cameraMode == CameraMode::TPS ? TPSLastRotation.eulerAngles().y
                                                                : transform()->eulerAngles().y;
            const float vehicleYaw = vehicle.transform()->eulerAngles().y;
            orbitX += relative ? Mathf::DeltaAngle(vehicleYaw, viewYaw) : viewYaw;
            orbitX_Smoothed = orbitX;
        }
        oldOrbitX = orbitX;
        orbitResetTimer = 2.0f;
    }
    if (orbitY != oldOrbitY) {
        oldOrbitY = orbitY;
        orbitResetTimer = 2.0f;
        orbitResetTimer -= dt;
    } else if (orbitResetTimer > 0.0f) {
        orbitResetTimer -= dt;
    }
    // The orbit ends after two seconds without a change, and then only at a speed of 25 or more,
    // so a slow or parked vehicle keeps the chosen angle.
    if (orbitReset && vehicle.absoluteSpeed() >= 25.0f && orbitResetTimer <= 0.0f) {
        orbitX = 0.0f;
        orbitY = 0.0f;
    }
}

// Signed distance of the acceleration point ahead of the vehicle. DynamicFrameStep puts the point
// behind by twice the smoothed acceleration, so 0.1 forward gives about -0.2.
float MOTA_Camera::AccelerationPointOffset(MOTA_CarController& vehicle) const {
    const Transform* point = TPSAccelerationPoint.get();
    if (!TPSDynamic || !point) return 0.0f;
    return vehicle.transform()->InverseTransformPoint(point->position()).z;
}

void MOTA_Camera::ChaseTPS1(MOTA_CarController& vehicle) {
    Transform* rig = transform();
    const Vector3 entryPosition = rig->position();
    const Quaternion entryRotation = rig->rotation();
    // The last frame ended with extra pitch and tilt on the rig. Starting from the stored rotation
    // keeps them from adding up frame after frame.
    rig->SetRotation(TPSLastRotation);
    direction = vehicle.direction;
    // Damping is turned into a smoothing time of 1 - damping: 0.9 gives 0.1 s, looking back gives
    // 0 and so an immediate turn, and free fall gives 11 s, which nearly holds the view while the
    // vehicle is in the air.
    float damping = lookBackNow ? 1.0f : TPSRotationDamping;
    if (TPSFreeFall && Time::time() >= 1.0f && !vehicle.IsGrounded()) damping = -10.0f;
    const float smooth = 1.0f - damping;
    const float yawOffset = ((direction != 1 && TPSAutoReverse) || lookBackNow) ? 180.0f : 0.0f;
    const Vector3 rigAngles = rig->eulerAngles();
    Transform* car = vehicle.transform();
    const Vector3 carAngles = car->eulerAngles();

    float pitch = 0.0f;
    if (TPSLockX)
        pitch = Mathf::SmoothDampAngle(
            rigAngles.x, yawOffset == 180.0f ? -carAngles.x : carAngles.x, xVelocity, smooth);
    auto followYaw = [&] {
        return TPSLockY
                   ? Mathf::SmoothDampAngle(rigAngles.y, carAngles.y + yawOffset, yVelocity, smooth)
                   : 0.0f;
    };
    float yaw = 0.0f;
    if (useOrbitInTPSCameraMode) {
        if (orbitY != 0.0f) pitch = orbitY_Smoothed;
        if (orbitX != 0.0f) {
            const float aim = TPSLockY ? carAngles.y + orbitX_Smoothed : orbitX_Smoothed;
            // The orbit angle is already smoothed in OrbitInput, so a short 0.025 s is enough
            // here; the damping setting would make it lag twice.
            yaw = Mathf::SmoothDampAngle(rigAngles.y, aim, yVelocity, 0.025f);
        } else {
            yaw = followYaw();
        }
    } else {
        yaw = followYaw();
    }
    const float roll =
        TPSLockZ ? Mathf::SmoothDampAngle(rigAngles.z, carAngles.z, zVelocity, smooth) : 0.0f;
    // A non-finite angle would enter the rig's pose and TPSLastRotation and spoil the frames that
    // start from it. The entry pose is restored and the step abandoned before either is written.
    if (!Finite(pitch, yaw, roll)) {
        rig->SetPositionAndRotation(entryPosition, entryRotation);
        return;
    }

    const Quaternion aim = Quaternion::Euler(pitch, yaw, roll);
    // Distance runs along the view, the offset follows the vehicle's axes and the height is world
    // up. With no rotation or offset, a distance of 6 and a height of 1.5 put the rig at (0, 1.5,
    // -6) from the vehicle.
    const Vector3 position = car->position() + aim * Vector3(0.0f, 0.0f, -TPSDistance) +
                             car->rotation() * TPSOffset + Vector3::up() * TPSHeight;
    const float extraPitch = AccelerationPointOffset(vehicle) * Time::fixedDeltaTime() * 500.0f;
    rig->SetPositionAndRotation(position, aim);
    EaseCollisionOffsets();
    // Widens linearly with speed: halfway at 75 and at the maximum from 150. Update eases the
    // camera toward it.
    targetFieldOfView = TPSMinimumFOV + (TPSMaximumFOV - TPSMinimumFOV) *
                                            std::min(vehicle.absoluteSpeed() / 150.0f, 1.0f);
    // Sideways in the vehicle's own frame: the world x would tilt the view on a straight road
    // that merely runs along the world's x axis.
    const float vx = LocalVelocity(vehicle).x;
    // The product keeps the sign of vx, grows with its square below 1 and linearly above. A vx of
    // 0.5 gives 0.001 and 5 gives 0.02, each times the multiplier and maximum.
    TPSTiltAngle =
        TPSTiltMultiplier * TPSTiltMaximum * Mathf::Clamp(vx, -1.0f, 1.0f) * std::fabs(vx) / 250.0f;
    if (useOcclusion) OcclusionRay(car->position(), vehicle);
    // Saved before the effect angles go on, as the next step starts from it.
    TPSLastRotation = rig->rotation();
    rig->SetRotation(rig->rotation() *
                     Quaternion::Euler(extraPitch + TPSPitch, 0.0f, TPSYaw + TPSTiltAngle));
}

void MOTA_Camera::ChaseTPS2(MOTA_CarController& vehicle) {
    Transform* rig = transform();
    Transform* car = vehicle.transform();
    rig->SetRotation(TPSLastRotation);
    direction = TPSAutoReverse ? vehicle.direction : 1;
    // Looking back reverses whatever direction is followed, so with automatic reverse a vehicle
    // driving backwards is then viewed toward its front. ChaseTPS1 instead uses the same 180
    // degrees for both cases.
    if (lookBackNow) direction = -direction;
    Vector3 aim =
        Quaternion::LookRotation(car->forward() * static_cast<float>(direction), Vector3::up())
            .eulerAngles();
    const Vector3 rigAngles = rig->eulerAngles();
    if (!TPSLockX) aim.x = rigAngles.x;
    if (!TPSLockY) aim.y = rigAngles.y;
    aim.z = TPSLockZ ? car->eulerAngles().z : 0.0f;
    float damping = TPSRotationDamping;
    // Zero damping makes the blend factor below 0, which holds the view's rotation in free fall.
    // On the ground 0.5 at 0.02 s blends by 0.1 per frame.
    if (TPSFreeFall && Time::time() >= 1.0f && !vehicle.IsGrounded()) damping = 0.0f;
    rig->SetRotation(Quaternion::Slerp(rig->rotation(), Quaternion::Euler(aim),
                                       damping * 10.0f * Time::deltaTime()));
    if (useOrbitInTPSCameraMode && (orbitX != 0.0f || orbitY != 0.0f)) {
        Vector3 angles = rig->eulerAngles();
        if (orbitY != 0.0f) angles.x = orbitY_Smoothed;
        // Used as a world yaw, which is how OrbitStep seeds it for this chase.
        if (orbitX != 0.0f) angles.y = orbitX_Smoothed;
        angles.z = 0.0f;
        rig->SetEulerAngles(angles);
    }
    Vector3 position = car->position() + car->rotation() * TPSOffset;
    // Computed from the finished rotation, so it has to follow the orbit override; otherwise the
    // vehicle would drift out of the picture's centre.
    position = position - rig->forward() * TPSDistance + Vector3::up() * TPSHeight;
    rig->SetPosition(position);
    float extraPitch = 0.0f;
    if (const Transform* point = TPSDynamic ? TPSAccelerationPoint.get() : nullptr) {
        // With a physics step of 0.02 s the factor is 1, so the rig shifts by the point's whole
        // offset and drops back while the vehicle accelerates.
        rig->Translate(-(car->position() - point->position()) * Time::fixedDeltaTime() * 50.0f,
                       Space::World);
        extraPitch = AccelerationPointOffset(vehicle) * Time::fixedDeltaTime() * 300.0f;
    }
    if (useOcclusion) OcclusionRay(car->position(), vehicle);
    EaseCollisionOffsets();
    TPSLastRotation = rig->rotation();
    const float vx = LocalVelocity(vehicle).x;
    TPSTiltAngle = TPSTiltMultiplier * TPSTiltMaximum * Mathf::Clamp(vx, -10.0f, 10.0f) * 0.04f;
    rig->SetRotation(rig->rotation() *
                     Quaternion::Euler(extraPitch + TPSPitch, 0.0f, TPSYaw + TPSTiltAngle));
    targetFieldOfView = TPSMinimumFOV + (TPSMaximumFOV - TPSMinimumFOV) *
                                            std::min(vehicle.absoluteSpeed() / 150.0f, 1.0f);
}

// Two stages: the collision offsets fade toward zero, and the pivot follows them at twice that
// rate, so a jolt is rounded off instead of jumping. A zero delta would move nothing and is
// skipped.
void MOTA_Camera::EaseCollisionOffsets() {
    const float dt = Time::deltaTime();
    if (dt == 0.0f) return;
    collisionPos = Vector3::Lerp(collisionPos, Vector3::zero(), Mathf::Clamp01(dt * 5.0f));
    collisionRot = Quaternion::Lerp(collisionRot, Quaternion::identity(), dt * 5.0f);
    if (!pivot) return;
    Transform* p = pivot->transform();
    p->SetLocalPosition(Vector3::Lerp(p->localPosition(), collisionPos, dt * 10.0f));
    p->SetLocalRotation(Quaternion::Lerp(p->localRotation(), collisionRot, dt * 10.0f));
}

void MOTA_Camera::TopStep(MOTA_CarController& vehicle) {
    Camera* camera = actualCamera.get();
    Transform* car = vehicle.transform();
    const float f = std::min(vehicle.absoluteSpeed() / 100.0f, 1.0f);
    // Looks further ahead the faster the vehicle goes: at speed 50 half the maximum offset
    // applies, from 100 all of it.
    topCameraDistanceOffset = maximumZDistanceOffset * f;
    targetFieldOfView = minimumOrtSize + (maximumOrtSize - minimumOrtSize) * f;
    camera->orthographic = useOrthoForTopCamera;
    // One value serves both projections: it is the orthographic size here and the field of view
    // that Update eases toward.
    camera->orthographicSize = targetFieldOfView;
    targetPosition = car->position() + car->forward() * topCameraDistanceOffset;
    transform()->SetPositionAndRotation(targetPosition, Quaternion::Euler(topCameraAngle));
    // The rig stays on the target point and the pivot backs away along the view axis, so the
    // target remains centred at any camera angle.
    if (pivot) pivot->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -topCameraDistance));
}

void MOTA_Camera::DynamicFrameStep(MOTA_CarController& vehicle) {
    if (!TPSDynamic) {
        acceleration_Smoothed = Vector3::zero();
        return;
    }
    if (!TPSAccelerationPoint)
        TPSAccelerationPoint = GameObject::Create("TPSAccelerationPoint")->transform();
    acceleration_Smoothed =
        Vector3::SmoothDamp(acceleration_Smoothed, acceleration, accelerationVelocity, 0.3f);
    Transform* car = vehicle.transform();
    Transform* point = TPSAccelerationPoint.get();
    // Put back on the vehicle before each shift, so the offset shows the present acceleration and
    // does not pile up.
    point->SetPositionAndRotation(car->position(), car->rotation());
    point->Translate(-(car->rotation() * (acceleration_Smoothed * 2.0f)), Space::World);
}

void MOTA_Camera::AccelerationMeasure(MOTA_CarController& vehicle) {
    const Vector3 v = LocalVelocity(vehicle);
    // The change per step is capped at 0.1, so a crash or teleport cannot throw the view. Braking
    // at 10 m/s² over 0.02 s would be 0.2 and is cut to 0.1.
    acceleration = Vector3::ClampMagnitude(v - lastVelocity, 0.1f);
    lastVelocity = v;
    const float s = Mathf::Clamp01(vehicle.absoluteSpeed() / 200.0f);
    // Sideways the velocity itself is used, not its change, so a steady slide keeps its shift. The
    // effect fades to nothing at speed 200: at 100, a vx of 2 gives 2 * 0.04 * 0.5 = 0.04.
    acceleration.x = v.x * 0.04f * (1.0f - s);
    acceleration.y = 0.0f;
    acceleration.z = acceleration.z * (1.0f - s) * 1.75f;
}

bool MOTA_Camera::NearestObstacle(const Vector3& from, const Vector3& to,
                                  MOTA_CarController& vehicle, RaycastHit& hit) {
    const Vector3 segment = to - from;
    const float length = segment.magnitude();
    // Guards the division below when both points coincide.
    if (length < 1e-5f) return false;
    Physics::RaycastNonAlloc(from, segment / length, hits_, length, occlusionLayerMask,
                             QueryTriggerInteraction::Ignore);
    const Transform* car = vehicle.transform();
    for (const RaycastHit& candidate : hits_) {
        const Collider* collider = candidate.collider.get();
        // The ray starts at the vehicle's own position, so its colliders would otherwise count as
        // obstacles. `hit` is written just when true is returned.
        if (!collider || collider->isTrigger() || collider->transform()->IsChildOf(car)) continue;
        hit = candidate;
        return true;
    }
    return false;
}

void MOTA_Camera::OcclusionRay(const Vector3& from, MOTA_CarController& vehicle) {
    RaycastHit hit;
    if (NearestObstacle(from, transform()->position(), vehicle, hit))
        transform()->SetPosition(hit.point + hit.normal * 0.2f);
}

void MOTA_Camera::StartAutoFocus(float size, float seconds) {
    // One fit at a time: two would pull the distance toward different sizes every frame.
    if (autoFocusRoutine_.valid() && !autoFocusRoutine_.done()) StopRoutine(autoFocusRoutine_);
    autoFocusRoutine_ = StartRoutine(AutoFocusRoutine(size, seconds));
}

void MOTA_Camera::AutoFocus() {
    MOTA_CarController* vehicle = cameraTarget.playerVehicle.get();
    StartAutoFocus(SizeMeasure(vehicle ? vehicle->transform() : nullptr), 2.0f);
}

void MOTA_Camera::AutoFocus(Transform* t1) {
    StartAutoFocus(SizeMeasure(t1), 2.0f);
}

void MOTA_Camera::AutoFocus(Transform* t1, Transform* t2) {
    // The half-sizes add up to one fit: 2 and 3 give 5, hence a distance of 14.5 and a height of
    // 3.25.
    StartAutoFocus(SizeMeasure(t1) + SizeMeasure(t2), 3.0f);
}

void MOTA_Camera::AutoFocus(Transform* t1, Transform* t2, Transform* t3) {
    StartAutoFocus(SizeMeasure(t1) + SizeMeasure(t2) + SizeMeasure(t3), 3.0f);
}

Routine MOTA_Camera::AutoFocusRoutine(float size, float seconds) {
    const float distanceTarget = size * 2.9f;
    const float heightTarget = size * 0.65f;
    float timer = seconds;
    while (timer > 0.0f) {
        const float dt = Time::deltaTime();
        timer -= dt;
        TPSDistance = Mathf::MoveTowards(TPSDistance, distanceTarget, 4.0f * dt);
        TPSHeight = Mathf::MoveTowards(TPSHeight, heightTarget, 4.0f * dt);
        co_await NextFrame{};
    }
    // The glide covers 4 units per second, about 8 in two seconds. A longer way is completed here
    // in one step, so the fit ends exactly on its targets.
    TPSDistance = distanceTarget;
    TPSHeight = heightTarget;
}

void MOTA_Camera::OnDrag(const engine::PointerEventData& pointerData) {
    if (!useOrbitOnlyHolding) return;
    // Speeds are in thousandths of an angle unit per unit of drag: a drag of 10 at speed 5000 adds
    // 50. The next OrbitStep that sees a changed angle starts the two-second wait afresh.
    orbitX += pointerData.delta.x * orbitXSpeed / 1000.0f;
    orbitY -= pointerData.delta.y * orbitYSpeed / 1000.0f;
    orbitResetTimer = 0.0f;
}
