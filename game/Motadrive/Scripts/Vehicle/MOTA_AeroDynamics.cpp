#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using engine::Mathf;
using engine::Vector3;

MOTA_AeroDynamics* MOTA_MainComponent::AeroDynamics() {
    return ChildPart(_aero);
}

void MOTA_MainComponent::SetAeroDynamics(MOTA_AeroDynamics* value) {
    _aero = value;
}

void MOTA_AeroDynamics::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetAeroDynamics(this);
}

engine::Transform* MOTA_AeroDynamics::COM() {
    if (com) return com.get();
    com = transform()->Find("COM");
    if (com) return com.get();
    engine::GameObject* marker = engine::GameObject::Create("COM", transform());
    marker->transform()->SetLocalPosition({0.0f, -0.3f, 0.0f});
    com = marker->transform();
    return com.get();
}

void MOTA_AeroDynamics::Start() {
    if (!(downForce >= 0.0f && airResistance >= 0.0f && wheelResistance >= 0.0f &&
          autoResetTime >= 0.0f)) {
        engine::Debug::LogError("MOTA_AeroDynamics on " + gameObject()->name +
                                " has a negative force or reset time; it is off.");
        SetEnabled(false);
        return;
    }
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    _rigid = hub->Rigid();
    if (engine::Rigidbody* body = _rigid.get()) ApplyCenterOfMass(*body);
}

// The body keeps its centre of mass in its own space, so the marker is taken there; for a part
// at the root's origin that is the part's own space too.
void MOTA_AeroDynamics::ApplyCenterOfMass(engine::Rigidbody& body) {
    body.SetCenterOfMass(body.transform()->InverseTransformPoint(COM()->position()));
}

void MOTA_AeroDynamics::FixedUpdate() {
    MOTA_CarController* hub = CarController();
    engine::Rigidbody* body = _rigid.get();
    if (!hub || !body) return;
    if (dynamicCOM) ApplyCenterOfMass(*body);
    const float speed = Mathf::Abs(hub->speed);
    const float direction = static_cast<float>(hub->direction);
    body->AddRelativeForce(Vector3::down() * downForce * speed);
    // The drag stops growing at 180 km/h.
    body->AddRelativeForce(Vector3::back() * airResistance *
                           Mathf::Lerp(0.0f, 50.0f, speed / 180.0f) * direction);
    if (hub->IsGrounded()) {
        const float rolling =
            transform()->InverseTransformDirection(body->velocity()).z < 0.0f ? -1.0f : 1.0f;
        body->AddRelativeForce(Vector3::back() * rolling * wheelResistance *
                               Mathf::Clamp01(hub->absoluteSpeed()) *
                               (1.0f - hub->throttleInput_V) * 15.0f);
    }
    if (autoReset) CheckOverturn(*body, speed);
}

// The count starts again once the vehicle stands on its wheels, so only one overturn that
// lasts autoResetTime rights it, never a sum of short tips over a whole drive.
void MOTA_AeroDynamics::CheckOverturn(engine::Rigidbody& body, float speed) {
    engine::Transform* root = CarController()->transform();
    const Vector3 euler = root->eulerAngles();
    if (!(euler.z > 60.0f && euler.z < 300.0f)) {
        autoResetTimer = 0.0f;
        return;
    }
    if (speed >= 5.0f || body.isKinematic()) return;
    autoResetTimer += engine::Time::deltaTime();
    if (autoResetTimer <= autoResetTime) return;
    const Vector3 position = root->position();
    root->SetPositionAndRotation({position.x, position.y + 3.0f, position.z},
                                 engine::Quaternion::Euler(0.0f, euler.y, 0.0f));
    autoResetTimer = 0.0f;
}
