/*
 * Turns a constant table of four parts into separate physical bodies hung on the bus. For each row
 * AddBodyPart makes a child of the root with its own collider, mass and painted cube, joins it to
 * the bus's body and adds the component that handles detaching. AuthorLooseMotions decides, by
 * part type, which single rotation the joint allows. A new part of these types needs only a new
 * row.
 */
#include "prefabs/CityBusBodyParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include "Motadrive/Scripts/Vehicle/MOTA_DetachablePart.h"

using namespace engine;

namespace scenes {

namespace {

using PartType = MOTA_DetachablePart::DetachablePartType;
using Motion = ConfigurableJointMotion;

struct BodyPartSpec {
    const char* name;
    PartType type;
    Vector3 position;  ///< m, local to the bus root
    Vector3 size;      ///< m
    // Set just inside one edge: the middle door is 1.2 m long, so 0.58 is 2 cm short of its front
    // edge at 0.6. The front bumper hangs from its left end, the rear one from its right.
    Vector3 hinge;     ///< m, in the part's own space: where it hangs once loose
    float mass;        ///< kg
    Color color;
};

const Color kBumper{0.12f, 0.12f, 0.13f, 1.0f};
const Color kDoor{0.15f, 0.2f, 0.25f, 1.0f};

const BodyPartSpec kParts[] = {
    {"Bumper_Front",
     PartType::Bumper_F,
     {0.0f, 0.5f, 6.1f},
     {2.5f, 0.35f, 0.2f},
     {-1.2f, 0.0f, 0.0f},
     60.0f,
     kBumper},
    {"Bumper_Rear",
     PartType::Bumper_R,
     {0.0f, 0.5f, -6.1f},
     {2.5f, 0.35f, 0.2f},
     {1.2f, 0.0f, 0.0f},
     60.0f,
     kBumper},
    {"Door_Middle",
     PartType::Door,
     {1.31f, 1.45f, -0.4f},
     {0.06f, 2.2f, 1.2f},
     {0.0f, 0.0f, 0.58f},
     45.0f,
     kDoor},
    {"Door_Driver",
     PartType::Door,
     {-1.31f, 1.6f, 4.9f},
     {0.06f, 1.6f, 0.8f},
     {0.0f, 0.0f, 0.38f},
     30.0f,
     kDoor},
};

/// Once loose a door swings about its hinge edge and a bumper droops from its far end.
void AuthorLooseMotions(ConfigurableJoint& joint, PartType type) {
    // Locking all six motions first means each branch below frees exactly one: yaw for a door,
    // roll for a bumper.
    joint.xMotion = joint.yMotion = joint.zMotion = Motion::Locked;
    joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = Motion::Locked;
    if (type == PartType::Door) {
        joint.angularYMotion = Motion::Limited;
        joint.angularYLimit.limit = 75.0f;
    } else {
        joint.angularZMotion = Motion::Limited;
        joint.angularZLimit.limit = 15.0f;
    }
}

void AddBodyPart(Transform* root, Rigidbody* body, const BodyPartSpec& spec) {
    GameObject* part = GameObject::Create(spec.name, root);
    part->transform()->SetLocalPosition(spec.position);
    part->AddComponent<BoxCollider>()->SetSize(spec.size);
    auto* rigid = part->AddComponent<Rigidbody>();
    rigid->SetMass(spec.mass);

    GameObject* shell = Primitives::Create(PrimitiveType::Cube, "Mesh");
    // Only this child is scaled. The part itself stays at scale one, so the collider size and the
    // joint anchor remain in metres.
    shell->transform()->SetParent(part->transform(), false);
    shell->transform()->SetLocalScale(spec.size);
    // Cloned so that the tint does not reach other users of the default material.
    auto paint = Primitives::DefaultMaterial()->Clone();
    paint->SetColor(spec.color);
    shell->GetComponent<MeshRenderer>()->SetSharedMaterial(paint);

    auto* joint = part->AddComponent<ConfigurableJoint>();
    joint->connectedBody = body;
    joint->anchor = spec.hinge;
    AuthorLooseMotions(*joint, spec.type);

    auto* detachable = part->AddComponent<MOTA_DetachablePart>();
    detachable->partType = spec.type;
    detachable->deactiveAfterSeconds = 10.0f;
}

}  // namespace

void AddCityBusBodyParts(Transform* root, Rigidbody* body) {
    for (const BodyPartSpec& spec : kParts) AddBodyPart(root, body, spec);
}

}  // namespace scenes
