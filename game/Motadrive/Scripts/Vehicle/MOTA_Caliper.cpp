/*
 * Hangs the caliper on a pivot below its wheel in Awake, then moves only that pivot in LateUpdate,
 * so the caliper keeps its authored offset. The pivot takes its position from the wheel model but
 * its turn from steering, caster and camber alone, which leaves out the spin.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Caliper.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

void MOTA_Caliper::Awake() {
    MOTA_WheelCollider* wheel = wheelCollider.get();
    if (!wheel) {
        Debug::LogError("WheelCollider is not selected for this caliper named " +
                        gameObject()->name);
        // Disabling the component also stops LateUpdate, which has no pivot to move.
        SetEnabled(false);
        return;
    }
    GameObject* pivot = GameObject::Create("Pivot_" + gameObject()->name, wheel->transform());
    pivot->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    newPivot = pivot;
    transform()->SetParent(pivot->transform(), true);
    defLocalRotation = pivot->transform()->localRotation();
}

void MOTA_Caliper::LateUpdate() {
    MOTA_WheelCollider* wheel = wheelCollider.get();
    GameObject* pivot = newPivot.get();
    if (!wheel || !pivot || !wheel->wheelModel) return;
    engine::WheelCollider* collider = wheel->WheelCollider();
    if (!collider) return;
    // Caster and camber change sign on the left, where local x is negative.
    const float side = wheel->transform()->localPosition().x < 0.0f ? -1.0f : 1.0f;
    Transform* t = pivot->transform();
    t->SetPosition(wheel->wheelModel->position());
    // Adds half the suspension travel, 0.1 m for 0.2 m. The position was just set afresh, so the
    // offset does not pile up.
    t->SetLocalPosition(t->localPosition() +
                        Vector3(0.0f, 1.0f, 0.0f) * collider->suspensionDistance * 0.5f);
    t->SetLocalRotation(defLocalRotation * Quaternion::Euler(side * wheel->caster,
                                                             collider->steerAngle,
                                                             side * wheel->camber));
}
