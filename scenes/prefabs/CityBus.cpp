#include "prefabs/CityBus.h"

#include "prefabs/BlurredWheel.h"
#include "prefabs/CityBusBodyParts.h"
#include "prefabs/CityBusCockpit.h"
#include "prefabs/CityBusCustomization.h"
#include "prefabs/CityBusLamps.h"
#include "prefabs/CityBusShell.h"
#include "prefabs/OtherAddonsHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Primitives.h"

#include "Motadrive/Scripts/Camera/MOTA_WheelCamera.h"
#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Clutch.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lod.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelBlur.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"
#include "prefabs/CityBusEffects.h"

using namespace engine;

namespace scenes {

namespace {

// Body of a 12 m low-floor bus, axles placed by its 2.7 m front and 3.4 m rear overhangs.
constexpr float kMass = 12000.0f;             ///< kg
constexpr float kTrack = 1.05f;               ///< m from the centre line to a wheel
constexpr float kFrontAxleZ = 3.3f;           ///< m
constexpr float kRearAxleZ = -2.6f;           ///< m
constexpr float kWheelMountY = 0.55f;         ///< m above the root
constexpr float kWheelRadius = 0.5f;          ///< m
constexpr float kMaxBrakeTorque = 15000.0f;   ///< N·m per axle at full brake
constexpr float kCenterOfMassZ = -0.3f;       ///< m: the engine sits at the back
const Vector3 kBodySize{2.55f, 2.8f, 12.0f};  ///< m
constexpr float kTankCapacity = 200.0f;       ///< l
// 0.225 l/s at a cruising 1500 rpm: a full tank lasts about 15 minutes of driving, a level.
constexpr float kFuelPerRawBurn = 0.00015f;  ///< l per unit of raw burn
// The wheel view looks forward along the driver's side from low down, behind the front wheel.
constexpr float kWheelCameraClearance = 0.5f;   ///< m out from the body's side
constexpr float kWheelCameraY = 0.6f;           ///< m above the root
constexpr float kWheelCameraBehindAxle = 2.2f;  ///< m

GameObject* Part(const char* name, Transform* root) {
    return GameObject::Create(name, root);
}

/// A wheel object with its collider and part, and a plain cylinder as its visible wheel.
MOTA_WheelCollider* AddWheel(const char* name, Transform* axle, Transform* models, float x, float z,
                             float spring) {
    GameObject* wheelObject = GameObject::Create(name, axle);
    wheelObject->transform()->SetLocalPosition({x, kWheelMountY, z});
    auto* collider = wheelObject->AddComponent<engine::WheelCollider>();
    collider->radius = kWheelRadius;
    collider->suspensionDistance = 0.3f;
    collider->forceAppPointDistance = 0.1f;
    collider->suspensionSpring = {spring, 40000.0f, 0.3f};

    // The model is the wheel's unrotated centre; what it shows hangs below it, so the wheel
    // manager can fit other wheels in its place.
    GameObject* model = GameObject::Create(std::string(name) + "_Model", models);
    model->transform()->SetLocalPosition({x, kWheelMountY - 0.1f, z});
    GameObject* tyre = Primitives::Create(PrimitiveType::Cylinder, "Tyre");
    tyre->transform()->SetParent(model->transform(), false);
    tyre->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The cylinder is 2 m tall with radius 0.5 m: a 1 m wheel 0.3 m wide.
    tyre->transform()->SetLocalScale({2.0f * kWheelRadius, 0.15f, 2.0f * kWheelRadius});

    auto* wheel = wheelObject->AddComponent<MOTA_WheelCollider>();
    wheel->wheelModel = model->transform();
    wheel->width = 0.3f;
    return wheel;
}

/// `spring` in N/m: each axle's springs are rated for its share of the weight, so the bus stands
/// level (a pitched body would roll away on its free wheels).
MOTA_Axle* AddAxle(const char* name, Transform* manager, Transform* models, float z, float spring) {
    GameObject* axleObject = GameObject::Create(name, manager);
    auto* axle = axleObject->AddComponent<MOTA_Axle>();
    axle->leftWheelCollider =
        AddWheel("WheelCollider_L", axleObject->transform(), models, -kTrack, z, spring);
    axle->rightWheelCollider =
        AddWheel("WheelCollider_R", axleObject->transform(), models, kTrack, z, spring);
    axle->leftWheelModel = axle->leftWheelCollider->wheelModel;
    axle->rightWheelModel = axle->rightWheelCollider->wheelModel;
    axle->maxBrakeTorque = kMaxBrakeTorque;
    axle->antirollForce = 20000.0f;
    return axle;
}

/// The wheel view's mount, from where the player sees the tyre, the flank and the road ahead.
/// It has no rigid body: it moves rigidly with the bus's.
void AddWheelCameraMount(Transform* root) {
    GameObject* mount = Part("MOTA_WheelCamera", root);
    mount->transform()->SetLocalPosition({-(kBodySize.x * 0.5f + kWheelCameraClearance),
                                          kWheelCameraY, kFrontAxleZ - kWheelCameraBehindAxle});
    mount->AddComponent<MOTA_WheelCamera>();
}

}  // namespace

GameObject* BuildCityBus() {
    GameObject* bus = GameObject::Create("CityBus");
    Transform* root = bus->transform();
    auto* body = bus->AddComponent<Rigidbody>();
    body->SetMass(kMass);
    // Air resistance of a flat-fronted bus, about 3 kN at 90 km/h.
    body->SetDrag(0.01f);
    bus->AddComponent<MOTA_CarController>();
    bus->AddComponent<engine::BlobShadow>()->size = {2.9f, 12.4f};  // m

    GameObject* shell = AddCityBusShell(root);
    shell->AddComponent<BoxCollider>()->SetSize(kBodySize);

    auto* engine = Part("MOTA_Engine", root)->AddComponent<MOTA_Engine>();
    engine->minEngineRPM = 600.0f;
    engine->maxEngineRPM = 2600.0f;
    engine->maxTorqueAtRPM = 1400.0f;
    engine->maximumTorqueAsNM = 1200.0f;
    engine->engineInertia = 0.3f;
    // A diesel's flat torque plateau.
    engine->NMCurve =
        AnimationCurve{{600.0f, 0.7f}, {1200.0f, 1.0f}, {1800.0f, 1.0f}, {2600.0f, 0.75f}};

    auto* clutch = Part("MOTA_Clutch", root)->AddComponent<MOTA_Clutch>();
    clutch->engageRPM = 1000.0f;

    auto* gearbox = Part("MOTA_Gearbox", root)->AddComponent<MOTA_Gearbox>();
    gearbox->gearRatios = {3.4f, 1.9f, 1.4f, 1.0f};
    gearbox->shiftUpRPM = 2200.0f;
    gearbox->shiftDownRPM = 1100.0f;
    gearbox->shiftingTime = 0.4f;

    auto* differential = Part("MOTA_Differential", root)->AddComponent<MOTA_Differential>();
    differential->finalDriveRatio = 5.4f;

    engine->outputEvent.Add(clutch, &MOTA_Clutch::ReceiveOutput);
    clutch->outputEvent.Add(gearbox, &MOTA_Gearbox::ReceiveOutput);
    gearbox->outputEvent.Add(differential, &MOTA_Differential::ReceiveOutput);

    GameObject* models = Part("Wheel Models", root);
    Transform* manager = Part("MOTA_Axles", root)->transform();
    manager->gameObject()->AddComponent<MOTA_Axles>();
    // The centre of mass at z = -0.3 puts 39 % of the weight on the front axle.
    MOTA_Axle* front =
        AddAxle("MOTA_Axle_Front", manager, models->transform(), kFrontAxleZ, 400000.0f);
    front->isSteer = true;
    front->isBrake = true;
    front->maxSteerAngle = 35.0f;
    MOTA_Axle* rear =
        AddAxle("MOTA_Axle_Rear", manager, models->transform(), kRearAxleZ, 625000.0f);
    rear->isPower = true;
    rear->isBrake = true;
    rear->isHandbrake = true;
    rear->brakeMultiplier = 0.65f;
    differential->connectedAxle = rear;

    Part("MOTA_Input", root)->AddComponent<MOTA_Input>();

    GameObject* aero = Part("MOTA_AeroDynamics", root);
    aero->AddComponent<MOTA_AeroDynamics>();
    // Engine, axles and batteries sit low, slightly behind the middle.
    Part("COM", aero->transform())->transform()->SetLocalPosition({0.0f, 0.6f, kCenterOfMassZ});

    auto* stability = Part("MOTA_Stability", root)->AddComponent<MOTA_Stability>();
    // A long wheelbase turns slowly: a gentle yaw helper keeps the bus from being spun.
    stability->steerHelperStrength = 0.05f;

    AddCityBusLamps(root);
    AddCityBusBodyParts(root, body);

    auto* damage = Part("MOTA_Damage", root)->AddComponent<MOTA_Damage>();
    damage->saveName = "CityBus";
    // Ten knocks wreck the bus; a dent reaches at most 30 cm into the body.
    damage->maximumDamage = 0.3f;
    damage->deformationRadius = 0.9f;
    damage->recalculateNormals = true;

    Part("MOTA_Lod", root)->AddComponent<MOTA_Lod>();

    Transform* addons = OtherAddonsHolder(root);
    auto* tank = Part("MOTA_FuelTank", addons)->AddComponent<MOTA_FuelTank>();
    tank->fuelTankCapacity = kTankCapacity;
    tank->fuelConsumptionMultiplier = kFuelPerRawBurn;
    // The blurred discs are the wheels' own size and stand just outside the tyres.
    UseBlurredWheel();
    auto* blur = Part("MOTA_WheelBlur", addons)->AddComponent<MOTA_WheelBlur>();
    blur->scale = 1.0f;
    blur->offset = {0.16f, 0.0f, 0.0f};

    AddCityBusCustomization(root);
    AddCityBusEffects(root);
    AddCityBusCockpit(root);
    AddWheelCameraMount(root);
    return bus;
}

void RegisterCityBusPrefab() {
    RegisterChangeableWheelPrefabs();
    Prefab::Register("CityBus", BuildCityBus);
}

}  // namespace scenes
