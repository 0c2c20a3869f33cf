#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Collision;
class GameObject;
class PointerEventData;
}  // namespace engine

/// The menus' showroom camera: follows the shown bus from behind (or from the front), orbits
/// it by drags on the screen and eases its field of view toward a target.
class CustomCamera : public engine::Behaviour {
  public:
    bool isRendering = true;
    engine::Ref<engine::GameObject> playerCar;
    engine::Ref<engine::Camera> thisCam;
    engine::Ref<engine::GameObject> pivot;
    int occlusionLayerMask = ~0;
    engine::Vector3 targetPosition;
    /// 1: looks at the bus's front; any other value: at its back.
    int direction = -1;
    float TPSDistance = 6.0f;         ///< m
    float TPSHeight = 2.0f;           ///< m
    float TPSRotationDamping = 5.0f;  ///< per second
    float TPSYawAngle = 0.0f;         ///< degrees of extra roll
    float TPSPitchAngle = 7.0f;       ///< degrees
    float TPSOffsetX = 0.0f;          ///< m along the camera's right
    float TPSOffsetY = 0.5f;          ///< m along the camera's up
    bool TPSAutoFocus = true;
    float targetFieldOfView = 60.0f;  ///< degrees
    float normalFOV = 50.0f;          ///< degrees
    float SprintFOV = 80.0f;          ///< degrees
    engine::Quaternion orbitRotation = engine::Quaternion::identity();
    float orbitX = 0.0f;  ///< degrees
    float orbitY = 0.0f;  ///< degrees
    float minOrbitY = -20.0f;
    float maxOrbitY = 80.0f;
    float orbitXSpeed = 50.0f;
    float orbitYSpeed = 50.0f;
    float orbitSmooth = 10.0f;  ///< per second
    engine::Quaternion currentRotation = engine::Quaternion::identity();
    engine::Quaternion wantedRotation = engine::Quaternion::identity();

    void OnDrag(const engine::PointerEventData& pointerData);
    /// Takes the bus and starts from behind it.
    void AssignPlayerCar(engine::GameObject* p);
    void RemoveTarget();
    void SetSprintFOV(bool sprint) { targetFieldOfView = sprint ? SprintFOV : normalFOV; }
    void ToggleCamera(bool state) { isRendering = state; }
    /// Narrows the view on a hard hit.
    void Collision(const engine::Collision& collision);
    void AutoFocus();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void ResetCamera();
    void OrbitStep();
    engine::Routine AutoFocusRoutine();
};
