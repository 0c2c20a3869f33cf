/*
 * Fills a debugging overlay from the scene manager's active player vehicle, once per frame. Update
 * fetches the vehicle, hands it to Wheels for the per-wheel rows and then writes the vehicle-wide
 * texts itself. Both go through the Write helpers, which skip a text that isn't there, so an
 * overlay may carry just some of the labels.
 */
#include "Motadrive/Scripts/UI/MOTA_Telemetry.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {

void Write(const Ref<TextBase>& text, const std::string& value) {
    if (TextBase* shown = text.get()) shown->SetText(value);
}

// The label is joined directly to the number, so it has to bring its own colon and space.
void Write(const Ref<TextBase>& text, const char* label, float value, const char* format) {
    if (TextBase* shown = text.get()) shown->SetText(label + FormatNumber(value, format));
}

}  // namespace

void MOTA_Telemetry::Update() {
    // Fetched again on every frame, so the overlay follows a change of player vehicle.
    carController = MOTA_SceneManager::Instance()->activePlayerVehicle.get();
    MOTA_CarController* vehicle = carController.get();
    // Without a vehicle the texts keep what was last written.
    if (!vehicle) return;
    Wheels(*vehicle);
    if (vehicle->Stability()) {
        Write(ABS, "ABS: Not Engaged");
        Write(ESP, "ESP: Not Engaged");
        Write(TCS, "TCS: Not Engaged");
    } else {
        Write(ABS, "ABS: Not Equipped");
        Write(ESP, "ESP: Not Equipped");
        Write(TCS, "TCS: Not Equipped");
    }
    Write(wheelSpeed, "Wheel Speed Average: ", vehicle->wheelRPM2Speed, "F0");
    Write(physicalSpeed, "Physical Speed: ", vehicle->speed, "F0");
    Write(engineRPM, "Engine RPM: ", vehicle->engineRPM, "F0");
    Write(finalTorque, "Final Torque: ", vehicle->producedDifferentialTorque, "F0");
    // Direction 1 is forward; any other value reads R, even during a shift. Gears count from zero,
    // so currentGear 0 reads "Gear: 1".
    if (vehicle->direction == 1)
        Write(gear, vehicle->shiftingNow ? std::string("Gear: N")
                                         : "Gear: " + std::to_string(vehicle->currentGear + 1));
    else
        Write(gear, "Gear: R");
    Write(controllable, vehicle->canControl ? "Controllable: True" : "Controllable: False");
    Write(throttle_P, "Player Throttle: ", vehicle->throttleInput_P, "F2");
    Write(steer_P, "Player Steer: ", vehicle->steerInput_P, "F2");
    Write(brake_P, "Player Brake: ", vehicle->brakeInput_P, "F2");
    Write(handbrake_P, "Player Handbrake: ", vehicle->handbrakeInput_P, "F2");
    Write(clutch_P, "Player Clutch: ", vehicle->clutchInput_P, "F2");
    Write(throttle_V, "Vehicle Throttle: ", vehicle->throttleInput_V, "F2");
    Write(steer_V, "Vehicle Steer: ", vehicle->steerInput_V, "F2");
    Write(brake_V, "Vehicle Brake: ", vehicle->brakeInput_V, "F2");
    Write(handbrake_V, "Vehicle Handbrake: ", vehicle->handbrakeInput_V, "F2");
    Write(clutch_V, "Vehicle Clutch: ", vehicle->clutchInput_V, "F2");
}

// Pairs wheel i with row i, so the order of the vehicle's wheel list decides which row shows which
// wheel.
void MOTA_Telemetry::Wheels(MOTA_CarController& vehicle) {
    const auto& wheels = vehicle.AllWheelColliders();
    // Only the rows that both the vehicle and the overlay have: a bus with two axles of a
    // trailer-less kind, or an overlay authored with fewer rows, must not read past either.
    const size_t rows = std::min({wheels.size(), wheelInfos.size(), size_t{4}});
    for (size_t i = 0; i < rows; ++i) {
        MOTA_WheelCollider* wheel = wheels[i].get();
        WheelCollider* collider = wheel ? wheel->WheelCollider() : nullptr;
        // Skips just this row, so a missing wheel or collider doesn't shift the wheels after it
        // into other rows.
        if (!collider) continue;
        const WheelInfo& row = wheelInfos[i];
        Write(row.wheelName, "Name: " + collider->gameObject()->name);
        Write(row.RPM_Wheel, "RPM: ", collider->rpm(), "F0");
        Write(row.Torque_Wheel, "Torque: ", collider->motorTorque, "F0");
        Write(row.Brake_Wheel, "Brake: ", collider->brakeTorque, "F0");
        // Load and slips come from the vehicle's own wheel component; spin, torques and steer come
        // from the engine's collider.
        Write(row.Force_Wheel, "Force: ", wheel->bumpForce, "F0");
        Write(row.Angle_Wheel, "Angle: ", collider->steerAngle, "F0");
        Write(row.Sideways_Wheel, "Slip_Sd: ", wheel->wheelSlipAmountSideways, "F");
        Write(row.Forward_Wheel, "Slip_Fwd: ", wheel->wheelSlipAmountForward, "F");
        // The name is added only while the collider reports ground contact; a recorded hit without
        // contact gives a bare "Hit: ".
        if (const Collider* ground = wheel->wheelHit.collider.get())
            Write(row.GroundHit_Wheel,
                  collider->isGrounded() ? "Hit: " + ground->gameObject()->name : "Hit: ");
    }
}
