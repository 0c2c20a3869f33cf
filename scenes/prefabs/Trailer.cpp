#include "prefabs/Trailer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Primitives.h"
#include "prefabs/OtherAddonsHolder.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TruckTrailer.h"

using namespace engine;

namespace scenes {

namespace {

using Motion = ConfigurableJointMotion;

constexpr float kMass = 1500.0f;  ///< kg, loaded
constexpr float kKingpinZ = kTrailerKingpin.z;
constexpr float kKingpinY = kTrailerKingpin.y;
constexpr float kAxleZ = -1.0f;        ///< m: just behind the load, so the drawbar bears a little
constexpr float kTrack = 1.0f;         ///< m from the centre line to a wheel
constexpr float kWheelMountY = 0.55f;  ///< m
constexpr float kWheelRadius = 0.45f;  ///< m
const Vector3 kBoxSize{2.3f, 2.0f, 5.0f};  ///< m
const Vector3 kBoxCentre{0.0f, 1.5f, -1.0f};
const Vector3 kCentreOfMass{0.0f, 1.0f, -0.7f};  ///< m
const Color kBoxPaint{0.85f, 0.55f, 0.1f, 1.0f};
const Color kSteelPaint{0.25f, 0.25f, 0.28f, 1.0f};

void AddWheel(const char* name, MOTA_TruckTrailer& trailer, Transform* colliders, Transform* models,
              float x) {
    GameObject* wheelObject = GameObject::Create(name, colliders);
    wheelObject->transform()->SetLocalPosition({x, kWheelMountY, kAxleZ});
    auto* collider = wheelObject->AddComponent<WheelCollider>();
    collider->radius = kWheelRadius;
    collider->suspensionDistance = 0.25f;
    // Each wheel carries about 45 % of the trailer: 0.1 m of sag at rest.
    collider->suspensionSpring = {70000.0f, 6000.0f, 0.3f};

    GameObject* model = GameObject::Create(std::string(name) + "_Model", models);
    model->transform()->SetLocalPosition({x, kWheelMountY - 0.1f, kAxleZ});
    GameObject* tyre = Primitives::Create(PrimitiveType::Cylinder, "Tyre");
    tyre->transform()->SetParent(model->transform(), false);
    tyre->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    tyre->transform()->SetLocalScale({2.0f * kWheelRadius, 0.12f, 2.0f * kWheelRadius});
    trailer.trailerWheels.push_back({collider, model->transform()});
}

/// Two legs under the front of the box, ending 0.14 m above the origin: shown on uncoupling,
/// they come down onto the ground rather than appear in it, and the parked trailer leans a
/// little onto them.
GameObject* AddLegs(Transform* root) {
    GameObject* legs = GameObject::Create("Legs", root);
    for (float x : {-0.8f, 0.8f}) {
        GameObject* leg = AddPropBlock("Leg", legs->transform(), {x, 0.32f, 1.2f},
                                       {0.12f, 0.36f, 0.12f}, kSteelPaint);
        auto* foot = leg->AddComponent<BoxCollider>();
        foot->SetSize({1.0f, 1.0f, 1.0f});  // the leg's own unit cube, scaled with it
    }
    return legs;
}

/// The joint to the towing body: the kingpin held fast, the trailer free to swing round it
/// within a jack-knife stop and to pitch and roll a little over uneven road.
void AddJoint(GameObject* trailer) {
    auto* joint = trailer->AddComponent<ConfigurableJoint>();
    joint->anchor = kTrailerKingpin;
    joint->xMotion = joint->yMotion = joint->zMotion = Motion::Locked;
    joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = Motion::Limited;
    joint->lowAngularXLimit.limit = -20.0f;
    joint->highAngularXLimit.limit = 20.0f;
    // Configured in world space when the trailer starts, so the axes are the world's: both
    // tilting axes get the same stops whichever way the trailer faces.
    joint->angularZLimit.limit = 20.0f;
    joint->angularYLimit.limit = 80.0f;
}

}  // namespace

GameObject* BuildTrailer() {
    GameObject* root = GameObject::Create("Trailer");
    Transform* t = root->transform();
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(kMass);
    body->SetDrag(0.01f);
    AddJoint(root);
    auto* trailer = root->AddComponent<MOTA_TruckTrailer>();

    GameObject* box = AddPropBlock("Body", t, kBoxCentre, kBoxSize, kBoxPaint);
    box->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    const float drawbarLength = kKingpinZ - (kBoxCentre.z + kBoxSize.z * 0.5f);
    AddPropBlock("Drawbar", t, {0.0f, kKingpinY, kKingpinZ - drawbarLength * 0.5f},
                 {0.15f, 0.12f, drawbarLength}, kSteelPaint);

    GameObject* com = GameObject::Create("COM", t);
    com->transform()->SetLocalPosition(kCentreOfMass);
    trailer->COM = com->transform();

    Transform* models = GameObject::Create("Wheel Models", t)->transform();
    Transform* colliders = GameObject::Create("Wheel Colliders", t)->transform();
    AddWheel("Wheel_L", *trailer, colliders, models, -kTrack);
    AddWheel("Wheel_R", *trailer, colliders, models, kTrack);
    trailer->legs = AddLegs(t);

    GameObject* kingpin = GameObject::Create("MOTA_TrailerAttacher", t);
    kingpin->transform()->SetLocalPosition({0.0f, kKingpinY, kKingpinZ});
    kingpin->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    auto* pin = kingpin->AddComponent<BoxCollider>();
    // Wider than the hitch, so a driver backing up need not hit it to the centimetre.
    pin->SetSize({0.5f, 1.0f, 0.5f});
    pin->SetIsTrigger(true);
    auto* attacher = kingpin->AddComponent<MOTA_TrailerAttacher>();
    attacher->trigger = pin;
    trailer->attacher = attacher;
    return root;
}

void RegisterTrailerPrefab() {
    Prefab::Register("Trailer", BuildTrailer);
}

MOTA_TrailerAttacher* AddTrailerHitch(GameObject* vehicle, const Vector3& localPosition) {
    if (!vehicle) return nullptr;
    GameObject* hitch =
        GameObject::Create("MOTA_TrailerAttacher", OtherAddonsHolder(vehicle->transform()));
    hitch->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    hitch->transform()->SetPosition(vehicle->transform()->TransformPoint(localPosition));
    auto* trigger = hitch->AddComponent<BoxCollider>();
    trigger->SetSize({0.1f, 1.0f, 0.1f});
    trigger->SetIsTrigger(true);
    auto* attacher = hitch->AddComponent<MOTA_TrailerAttacher>();
    attacher->trigger = trigger;
    // The trailer is drawn interpolated; drawn the same way, the pair shows one instant and the
    // kingpin stays on the hitch at speed.
    if (auto* body = vehicle->GetComponent<Rigidbody>())
        body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    return attacher;
}

}  // namespace scenes
