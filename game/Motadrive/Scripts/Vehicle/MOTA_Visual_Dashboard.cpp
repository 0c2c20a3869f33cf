/*
 * Moves the cockpit parts once a frame from values pulled from the car controller, and does
 * nothing without one. Start must record the needles' rest rotations first, because each later
 * pose is built on the rest pose and not on the previous frame, so no error adds up. The steering
 * wheel takes its rest pose on its first turn instead and eases towards its target.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Visual_Dashboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

using namespace engine;

namespace {
constexpr float kZeroSqr = 1e-10f;
constexpr float kSmootherScale = 3.0f;  ///< the follow runs three times the smoother's rate
constexpr float kLeastAuthoredIntensity = 0.01f;

Vector3 DialAxis(MOTA_Visual_Dashboard::RPMDial::RotateAround around) {
    using Around = MOTA_Visual_Dashboard::RPMDial::RotateAround;
    switch (around) {
        case Around::X:
            return {1.0f, 0.0f, 0.0f};
        case Around::Y:
            return {0.0f, 1.0f, 0.0f};
        case Around::Z:
            return {0.0f, 0.0f, 1.0f};
    }
    return {0.0f, 0.0f, 1.0f};
}
}  // namespace

void MOTA_Visual_Dashboard::RPMDial::Init() {
    if (GameObject* needle = dial.get()) dialOrgRotation = needle->transform()->localRotation();
}

void MOTA_Visual_Dashboard::RPMDial::Update(float value) {
    GameObject* needle = dial.get();
    if (!needle) return;
    // At the default multiplier 0.05, a value of 3000 puts the needle at -150 degrees from rest,
    // whatever its pose was the frame before.
    needle->transform()->SetLocalRotation(
        dialOrgRotation * Quaternion::AngleAxis(-(multiplier * value), DialAxis(rotateAround)));
    if (TextBase* readout = text.get()) readout->SetText(FormatNumber(value, "F0"));
}

void MOTA_Visual_Dashboard::InteriorLight::Init() {
    if (Light* light = lightSource.get()) light->renderMode = renderMode;
}

void MOTA_Visual_Dashboard::InteriorLight::Update(bool state) {
    Light* light = lightSource.get();
    if (!light) return;
    // The light is darkened through its intensity alone, so one switched off elsewhere is enabled
    // again on the next update.
    if (!light->enabled()) light->SetEnabled(true);
    light->intensity = state ? intensity : 0.0f;
}

void MOTA_Visual_Dashboard::OnValidate() {
    // Anything below 0.01 counts as dark, including the default 0 and negative values.
    for (InteriorLight& light : interiorLights)
        if (light.intensity < kLeastAuthoredIntensity) light.intensity = 1.0f;
}

void MOTA_Visual_Dashboard::Start() {
    rPMDial.Init();
    speedDial.Init();
    for (InteriorLight& light : interiorLights) light.Init();
}

void MOTA_Visual_Dashboard::TurnSteeringWheel(float steerAngle) {
    Transform* wheel = steeringWheel.get();
    if (!_restCaptured) {
        _restCaptured = true;
        // A rest rotation set beforehand is kept. One whose Euler angles are all zero, identity
        // included, counts as not taken and is replaced by the wheel's present rotation.
        if (orgSteeringWheelRot.eulerAngles().sqrMagnitude() < kZeroSqr)
            orgSteeringWheelRot = wheel->localRotation();
    }
    Quaternion target = Quaternion::identity();
    // A steer angle of 30 degrees at the default multiplier 3 gives 90 degrees of wheel; the
    // negated axes below reverse its sense.
    const float turn = steerAngle * steeringAngleMultiplier;
    switch (steeringWheelRotateAround) {
        case SteeringWheelRotateAround::XAxis:
            target = orgSteeringWheelRot * Quaternion::AngleAxis(turn, {-1.0f, 0.0f, 0.0f});
            break;
        case SteeringWheelRotateAround::YAxis:
            target = orgSteeringWheelRot * Quaternion::AngleAxis(turn, {0.0f, -1.0f, 0.0f});
            break;
        case SteeringWheelRotateAround::ZAxis:
            target = orgSteeringWheelRot * Quaternion::AngleAxis(turn, {0.0f, 0.0f, -1.0f});
            break;
    }
    // Covers a share of the remaining angle each frame: the default 5 times 3 gives 15 per second,
    // so a 0.02 s frame closes 30 percent of the gap.
    wheel->SetLocalRotation(
        Quaternion::Slerp(wheel->localRotation(), target,
                          Time::deltaTime() * steeringAngleSmoother * kSmootherScale));
}

void MOTA_Visual_Dashboard::Update() {
    MOTA_CarController* car = CarController();
    if (!car) return;
    if (steeringWheel) TurnSteeringWheel(car->steerAngle);
    if (rPMDial.dial) rPMDial.Update(car->engineRPM);
    // The absolute value keeps the needle on the same side of rest when the speed is negative.
    if (speedDial.dial) speedDial.Update(Mathf::Abs(car->speed));
    if (MOTA_Lights* lights = car->Lights())
        for (InteriorLight& light : interiorLights) light.Update(lights->lowBeamHeadlights);
}
