#include "prefabs/CityBusCockpit.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "prefabs/OtherAddonsHolder.h"
#include "prefabs/RoundMeshes.h"
#include "ui/UiBuild.h"

#include "Motadrive/Scripts/Camera/MOTA_HoodCamera.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Visual_Dashboard.h"

using namespace engine;

namespace scenes {

namespace {

// The driver sits on the left behind the front axle; every place is local to the bus root.
const Vector3 kEyes{-0.7f, 2.0f, 4.5f};            ///< m, the hood camera's mount
const Vector3 kSteeringWheel{-0.7f, 1.65f, 5.2f};  ///< m, the wheel's centre
constexpr float kSteeringWheelTilt = 50.0f;        ///< degrees the wheel leans from upright
constexpr float kRimRadius = 0.23f;                ///< m
const Vector3 kDialCentres[] = {{-0.84f, 1.9f, 5.49f}, {-0.56f, 1.9f, 5.49f}};  ///< m
constexpr float kDialRadius = 0.09f;                                            ///< m
constexpr float kNeedleRest = 120.0f;  ///< degrees left of straight up: zero on either dial
// Both needles sweep 240 degrees: the rev counter to 3000 rpm, the speedometer to 120 km/h.
constexpr float kRevNeedlePerRPM = 240.0f / 3000.0f;   ///< degrees per rpm
constexpr float kSpeedNeedlePerKmh = 240.0f / 120.0f;  ///< degrees per km/h
constexpr float kCanvasPixel = 0.001f;                 ///< m per canvas pixel of the readouts
// The hood camera's mount sways like a driver's head: about 1.5 Hz, a little under critically
// damped, so braking at 5 m/s² leans the view 6 cm forward and it settles in about a second.
constexpr float kHeadMass = 5.0f;      ///< kg; 1/2400 of the bus, its pull on it is lost
constexpr float kHeadSpring = 450.0f;  ///< N/m
constexpr float kHeadDamper = 35.0f;   ///< N·s/m
constexpr float kHeadTravel = 0.12f;   ///< m each way along each axis
constexpr float kHeadInertia = 0.02f;  ///< kg·m², a ball of the head's mass and size

const Color kPlastic{0.12f, 0.12f, 0.13f, 1.0f};
const Color kGrip{0.06f, 0.06f, 0.06f, 1.0f};
const Color kDialFace{0.92f, 0.92f, 0.88f, 1.0f};
const Color kNeedle{0.9f, 0.12f, 0.05f, 1.0f};

std::shared_ptr<Material> Paint(Color colour) {
    auto paint = Primitives::DefaultMaterial()->Clone();
    paint->SetColor(colour);
    return paint;
}

GameObject* Shape(PrimitiveType type, const char* name, Transform* parent, const Vector3& at,
                  const Vector3& size, Color colour) {
    GameObject* shape = Primitives::Create(type, name);
    shape->transform()->SetParent(parent, false);
    shape->transform()->SetLocalPosition(at);
    shape->transform()->SetLocalScale(size);
    shape->GetComponent<MeshRenderer>()->SetSharedMaterial(Paint(colour));
    return shape;
}

/// The rim, three spokes, the hub and the column, turning together about the column.
Transform* AddSteeringWheel(Transform* cockpit) {
    GameObject* wheel = GameObject::Create("SteeringWheel", cockpit);
    Transform* t = wheel->transform();
    t->SetLocalPosition(kSteeringWheel);
    // The rim lies in the wheel's x-y plane; leaning it forward faces it up to the driver.
    t->SetLocalRotation(Quaternion::Euler(kSteeringWheelTilt, 0.0f, 0.0f));
    GameObject* rim = GameObject::Create("Rim", t);
    rim->AddComponent<MeshFilter>()->SetSharedMesh(BuildRing(kRimRadius, 0.035f));
    rim->AddComponent<MeshRenderer>()->SetSharedMaterial(Paint(kGrip));
    for (float angle : {90.0f, -90.0f, 180.0f}) {
        GameObject* spoke = GameObject::Create("Spoke", t);
        spoke->transform()->SetLocalRotation(Quaternion::AngleAxis(angle, {0.0f, 0.0f, 1.0f}));
        Shape(PrimitiveType::Cube, "Bar", spoke->transform(), {0.0f, kRimRadius * 0.5f, 0.0f},
              {0.03f, kRimRadius, 0.015f}, kPlastic);
    }
    const Quaternion alongColumn = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    Shape(PrimitiveType::Cylinder, "Hub", t, Vector3::zero(), {0.09f, 0.015f, 0.09f}, kPlastic)
        ->transform()
        ->SetLocalRotation(alongColumn);
    Shape(PrimitiveType::Cylinder, "Column", t, {0.0f, 0.0f, 0.22f}, {0.05f, 0.2f, 0.05f}, kPlastic)
        ->transform()
        ->SetLocalRotation(alongColumn);
    return t;
}

/// A dial's face, its needle (pointing up its pivot's y, turned to zero) and its readout.
MOTA_Visual_Dashboard::RPMDial AddDial(Transform* cockpit, const char* name, const Vector3& centre,
                                       float degreesPerUnit) {
    Shape(PrimitiveType::Cylinder, (std::string(name) + " Face").c_str(), cockpit,
          centre + Vector3(0.0f, 0.0f, 0.005f), {2.0f * kDialRadius, 0.005f, 2.0f * kDialRadius},
          kDialFace)
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    GameObject* pivot = GameObject::Create(std::string(name) + " Needle", cockpit);
    pivot->transform()->SetLocalPosition(centre - Vector3(0.0f, 0.0f, 0.004f));
    pivot->transform()->SetLocalRotation(Quaternion::AngleAxis(kNeedleRest, {0.0f, 0.0f, 1.0f}));
    Shape(PrimitiveType::Cube, "Pointer", pivot->transform(), {0.0f, kDialRadius * 0.4f, 0.0f},
          {0.008f, kDialRadius * 0.9f, 0.003f}, kNeedle);

    // The readout stands in the dial's lower half, below the needle's hub.
    GameObject* canvas = GameObject::Create(std::string(name) + " Readout", cockpit);
    RectTransform* rect = RectTransform::Ensure(canvas);
    rect->SetSizeDelta({120.0f, 40.0f});
    rect->SetLocalPosition(centre + Vector3(0.0f, -kDialRadius * 0.5f, -0.006f));
    rect->SetLocalScale({kCanvasPixel, kCanvasPixel, kCanvasPixel});
    canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    TextBase* text = ui::MakeText("Value", rect, {{0.5f, 0.5f}, {}, {120.0f, 40.0f}}, "0", 30.0f);
    text->SetColor(Color(0.05f, 0.05f, 0.05f, 1.0f));

    MOTA_Visual_Dashboard::RPMDial dial;
    dial.dial = pivot;
    dial.multiplier = degreesPerUnit;
    dial.rotateAround = MOTA_Visual_Dashboard::RPMDial::RotateAround::Z;
    dial.text = text;
    return dial;
}

Light* AddCabinLight(Transform* cockpit) {
    GameObject* lamp = GameObject::Create("Cabin Light", cockpit);
    lamp->transform()->SetLocalPosition({-0.3f, 3.0f, 4.0f});
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = Color(1.0f, 0.92f, 0.78f, 1.0f);
    light->range = 5.0f;
    light->intensity = 0.0f;
    return light;
}

/// A light body of its own at the driver's eyes, hung on the bus's body by a sprung joint that
/// lets it travel but not turn: the view leans into braking, cornering and bumps and comes back.
/// It has no collider and collides with nothing, so the bus's shape, mass and contacts are
/// its own.
void AddHoodCameraMount(Transform* root) {
    GameObject* eyes = GameObject::Create("MOTA_HoodCamera", root);
    eyes->transform()->SetLocalPosition(kEyes);
    auto* head = eyes->AddComponent<Rigidbody>();
    head->SetMass(kHeadMass);
    head->SetInertiaTensor(Vector3::one() * kHeadInertia);
    head->SetUseGravity(false);
    head->SetDetectCollisions(false);

    auto* neck = eyes->AddComponent<ConfigurableJoint>();
    neck->connectedBody = root->GetComponent<Rigidbody>();
    neck->connectedMassScale = 0.0f;
    using Motion = ConfigurableJointMotion;
    neck->xMotion = neck->yMotion = neck->zMotion = Motion::Limited;
    neck->linearLimit.limit = kHeadTravel;
    neck->angularXMotion = neck->angularYMotion = neck->angularZMotion = Motion::Locked;
    neck->xDrive = neck->yDrive = neck->zDrive = JointDrive{kHeadSpring, kHeadDamper};
    eyes->AddComponent<MOTA_HoodCamera>();
}

}  // namespace

void AddCityBusCockpit(Transform* root) {
    GameObject* holder = GameObject::Create("MOTA_Visual_Dashboard", OtherAddonsHolder(root));
    Transform* cockpit = holder->transform();
    // The add-ons holder sits at the root's origin; the cockpit's parts are placed in the
    // bus's own frame.
    cockpit->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());

    Shape(PrimitiveType::Cube, "Dash Panel", cockpit, {-0.15f, 1.65f, 5.75f}, {2.3f, 0.2f, 0.5f},
          kPlastic);
    Shape(PrimitiveType::Cube, "Instrument Cluster", cockpit, {-0.7f, 1.88f, 5.53f},
          {0.55f, 0.26f, 0.05f}, kPlastic);

    auto* dashboard = holder->AddComponent<MOTA_Visual_Dashboard>();
    dashboard->steeringWheel = AddSteeringWheel(cockpit);
    dashboard->steeringWheelRotateAround = MOTA_Visual_Dashboard::SteeringWheelRotateAround::ZAxis;
    // A bus's wheel takes more turns from lock to lock than a car's.
    dashboard->steeringAngleMultiplier = 5.0f;
    dashboard->rPMDial = AddDial(cockpit, "Rev Counter", kDialCentres[0], kRevNeedlePerRPM);
    dashboard->speedDial = AddDial(cockpit, "Speedometer", kDialCentres[1], kSpeedNeedlePerKmh);
    dashboard->interiorLights = {{AddCabinLight(cockpit), 1.2f, LightRenderMode::ForcePixel}};
    dashboard->OnValidate();

    AddHoodCameraMount(root);
}

}  // namespace scenes
