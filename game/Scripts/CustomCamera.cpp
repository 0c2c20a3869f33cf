/*
 * Keeps a camera rig trained on a bus in two passes per frame. Update switches the camera's object
 * on or off and eases the field of view; LateUpdate then places the rig from the bus's pose and
 * the smoothed orbit. Drags and hard hits only change target values, which these passes approach
 * over the following frames. Assigning a bus resets the view first.
 */
#include "Scripts/CustomCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

void CustomCamera::Awake() {
    thisCam = GetComponentInChildren<Camera>(true);
    if (!thisCam) Debug::LogError("CustomCamera: no camera below the rig " + gameObject()->name);
}

void CustomCamera::Start() {
    if (playerCar) AssignPlayerCar(playerCar.get());
}

// A null bus just clears the target and leaves the view as it was. Start passes an already set bus
// through here too, so it gets the same reset.
void CustomCamera::AssignPlayerCar(GameObject* p) {
    playerCar = p;
    if (!playerCar) return;
    if (TPSAutoFocus) AutoFocus();
    ResetCamera();
}

void CustomCamera::RemoveTarget() {
    transform()->SetParent(nullptr);
    playerCar = nullptr;
}

void CustomCamera::ResetCamera() {
    if (Camera* camera = thisCam.get()) {
        camera->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        camera->orthographic = false;
    }
    if (pivot)
        pivot->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    // Only the angles jump to zero; orbitRotation still eases back through OrbitStep.
    orbitX = 0.0f;
    orbitY = 0.0f;
    targetFieldOfView = normalFOV;
}

void CustomCamera::Update() {
    Camera* camera = thisCam.get();
    if (!camera) return;
    GameObject* object = camera->gameObject();
    if (!isRendering) {
        if (object->activeInHierarchy()) object->SetActive(false);
        return;
    }
    if (!object->activeInHierarchy()) object->SetActive(true);
    if (!playerCar) return;
    const float fov = camera->fieldOfView();
    // The share of the gap closed per frame is capped at 1, so a long frame lands on the target
    // instead of passing it. At 0.02 s it is 0.1: from 60 toward 50 degrees the view moves 1
    // degree.
    camera->SetFieldOfView(fov + (targetFieldOfView - fov) *
                                     Mathf::Clamp(5.0f * Time::deltaTime(), 0.0f, 1.0f));
}

void CustomCamera::LateUpdate() {
    GameObject* car = playerCar.get();
    if (!car || !car->activeInHierarchy()) return;
    const float dt = Time::deltaTime();
    Transform* bus = car->transform();
    // With direction -1 the two half turns cancel out, so the rig faces along the bus and sits
    // behind it. With 1 a single half turn remains and the rig sits in front, facing back.
    const float turn = direction == 1 ? 0.0f : 180.0f;
    wantedRotation = bus->rotation() * Quaternion::AngleAxis(turn, Vector3::up()) *
                     Quaternion::AngleAxis(180.0f, Vector3::up());
    // During the first second of unscaled time the rig snaps into line. Afterwards the exponential
    // keeps the pace independent of frame rate: damping 5 and 0.02 s close about 9.5% of the gap.
    if (Time::unscaledTime() < 1.0f)
        currentRotation = wantedRotation;
    else
        currentRotation = Quaternion::Lerp(currentRotation, wantedRotation,
                                           1.0f - std::exp(-TPSRotationDamping * dt));
    Transform* rig = transform();
    targetPosition = bus->position() -
                     (currentRotation * orbitRotation) * Vector3::forward() * TPSDistance +
                     Vector3::up() * TPSHeight;
    rig->SetPosition(targetPosition);
    rig->LookAt(bus->position());
    // The offsets need the right and up axes that LookAt has just set, so they follow it. The bus
    // therefore ends up slightly off the centre of the view.
    rig->SetPosition(rig->position() + rig->right() * TPSOffsetX + rig->up() * TPSOffsetY);
    rig->SetRotation(
        rig->rotation() *
        Quaternion::Euler(TPSPitchAngle * (1.0f - 0.25f * Mathf::Clamp01(dt)), 0.0f, TPSYawAngle));
    // Runs after placement, so a change to the orbit shows from the next frame on.
    OrbitStep();
}

void CustomCamera::OrbitStep() {
    orbitY = Mathf::Clamp(orbitY, minOrbitY, maxOrbitY);
    // A full turn is the same rotation, so 365 becomes 5 without a visible jump.
    if (orbitX < -360.0f) orbitX += 360.0f;
    if (orbitX > 360.0f) orbitX -= 360.0f;
    orbitRotation = Quaternion::Lerp(orbitRotation, Quaternion::Euler(orbitY, orbitX, 0.0f),
                                     orbitSmooth * Time::deltaTime());
}

void CustomCamera::OnDrag(const PointerEventData& pointerData) {
    // A drag of 100 at speed 50 adds 5 degrees. The vertical limits are applied later, in
    // OrbitStep.
    orbitX += pointerData.delta.x * orbitXSpeed / 1000.0f;
    orbitY -= pointerData.delta.y * orbitYSpeed / 1000.0f;
}

void CustomCamera::Collision(const engine::Collision& collision) {
    if (!enabled() || !isRendering || collision.contacts.empty()) return;
    Camera* camera = thisCam.get();
    if (!camera) return;
    const Vector3 v = collision.relativeVelocity;
    const Vector3 n = collision.contacts.front().normal;
    const Vector3 sideways = v * (1.0f - std::fabs(Vector3::Dot(transform()->up(), n)));
    // The narrowing grows with impact speed up to 15 degrees: at a view of 50, a speed of 20 gives
    // a target of 35.
    if (std::fabs(Vector3::Dot(sideways, n)) >= 5.0f)
        targetFieldOfView = camera->fieldOfView() - std::min(v.magnitude(), 15.0f);
}

void CustomCamera::AutoFocus() {
    StartRoutine(AutoFocusRoutine());
}

Routine CustomCamera::AutoFocusRoutine() {
    // Waits out the bus's settling in the showroom; nothing is fitted.
    for (float timer = 5.0f; timer > 0.0f; timer -= Time::deltaTime()) co_await NextFrame{};
}
