/*
 * Moves a vehicle to a point and brings it to rest, treating the transform, the rigid body and the
 * wheels in turn.
 */
#include "_Template/Scripts/VehiclePlacement.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

void PlaceVehicleAt(engine::GameObject& vehicle, const engine::Transform& point) {
    // Both are copied first, so transform and body get the same pose even if `point` moves with
    // the vehicle.
    const engine::Vector3 position = point.position();
    const engine::Quaternion rotation = point.rotation();
    vehicle.transform()->SetPositionAndRotation(position, rotation);
    if (auto* body = vehicle.GetComponent<engine::Rigidbody>()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
        body->SetVelocity(engine::Vector3::zero());
        body->SetAngularVelocity(engine::Vector3::zero());
    }
    for (engine::WheelCollider* wheel :
         vehicle.GetComponentsInChildren<engine::WheelCollider>(true))
        wheel->StopSpin();
}
