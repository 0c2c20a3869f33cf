/*
 * Turns a TrafficCarSpec into a complete car object. BuildTrafficCar creates the root with its
 * rigidbody, body and cabin, adds the FLW_CarController and fills in its fields, then lets
 * AddWheel and AddLamp append to the controller's wheel and light lists, and ends with the engine
 * and horn tones. The controller must therefore exist before a wheel or lamp is added. Positions
 * are local to the root, whose origin lies at ground level with +z forward and +x to the right.
 */
#include "prefabs/TrafficCar.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_Settings.h"

using namespace engine;

namespace scenes {

namespace {

using LightType = FLW_CarController::LightType;

// Serves as the collider's suspension distance and, by half, raises its mount, so the two change
// together.
constexpr float kSuspensionTravel = 0.2f;  ///< m
constexpr float kLampSize = 0.18f;         ///< m

// Clones the default material before tinting, so the default keeps its own colour.
std::shared_ptr<Material> TintedMaterial(const Color& color) {
    auto material = Primitives::DefaultMaterial()->Clone();
    material->SetColor(color);
    return material;
}

// Parents the cube before placing it, so position and size count in the parent's space. The size
// becomes the cube's scale, which a child of the box would inherit.
GameObject* Box(const char* name, Transform* parent, const Vector3& position, const Vector3& size,
                const Color& color) {
    GameObject* box = Primitives::Create(PrimitiveType::Cube, name);
    box->transform()->SetParent(parent, false);
    box->transform()->SetLocalPosition(position);
    box->transform()->SetLocalScale(size);
    box->GetComponent<MeshRenderer>()->SetMaterial(TintedMaterial(color));
    return box;
}

// Gives the clip no samples, just a tone described by its wave, its pitch in Hz and its volume.
std::shared_ptr<AudioClip> Tone(const std::string& name, float length, AudioWave wave, float pitch,
                                float volume) {
    auto clip = AudioClip::Create(name, length, 1, 22050);
    AudioTone tone;
    tone.wave = wave;
    tone.pitch = pitch;
    tone.volume = volume;
    clip->SetTone(tone);
    return clip;
}

/// A lamp: a small glowing block with its light source, listed with the car's lights.
void AddLamp(FLW_CarController* car, Transform* root, const char* name, const Vector3& position,
             LightType type, const Color& color, bool flare) {
    GameObject* lamp =
        Box(name, root, position, {kLampSize * 2.0f, kLampSize, kLampSize * 0.5f}, color * 0.3f);
    // Lamps with a negative z sit at the rear and are turned round to shine backwards; the others
    // face forward.
    lamp->transform()->SetLocalRotation(
        Quaternion::Euler(0.0f, position.z < 0.0f ? 180.0f : 0.0f, 0.0f));
    auto* light = lamp->AddComponent<Light>();
    // `type` is the controller's LightType and `light->type` the engine's enum of the same name,
    // hence the full qualification.
    light->type = type == LightType::Headlight ? engine::LightType::Spot : engine::LightType::Point;
    light->color = color;
    light->range = type == LightType::Headlight ? 30.0f : 4.0f;
    // Starts dark; the entry below gives the controller both the light and the block's renderer.
    light->intensity = 0.0f;
    if (flare) lamp->AddComponent<engine::LensFlare>();

    FLW_CarController::Lights entry;
    entry.light = light;
    entry.lightType = type;
    entry.meshRenderer = lamp->GetComponent<MeshRenderer>();
    car->lights.push_back(entry);
}

// Makes a wheel from two separate objects, the collider under the root and the visible cylinder
// under `models`, which are tied together by the controller's Wheel entry. `front` decides both
// traction and steering, so the cars built here are front-wheel driven, while all four wheels
// brake.
void AddWheel(FLW_CarController* car, Transform* root, Transform* models, const char* name,
              const TrafficCarSpec& spec, float x, float z, bool front) {
    // The collider is mounted half the travel above the model's centre: with a radius of 0.31 m,
    // at 0.41 m.
    const float mountY = spec.wheelRadius + kSuspensionTravel * 0.5f;
    GameObject* wheelObject = GameObject::Create(name, root);
    wheelObject->transform()->SetLocalPosition({x, mountY, z});
    auto* collider = wheelObject->AddComponent<WheelCollider>();
    collider->radius = spec.wheelRadius;
    collider->mass = 15.0f;
    collider->suspensionDistance = kSuspensionTravel;
    collider->forceAppPointDistance = 0.1f;
    collider->suspensionSpring = {spec.spring, spec.damper, 0.5f};

    GameObject* model = Primitives::Create(PrimitiveType::Cylinder, std::string(name) + "_Model");
    model->transform()->SetParent(models, false);
    model->transform()->SetLocalPosition({x, spec.wheelRadius, z});
    // The cylinder stands along y, so a quarter turn about z lays its axis across the car. Its y
    // scale then sets the tyre's width, 2 × 0.11 = 0.22 m, and x and z set the diameter.
    model->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The cylinder is 2 m tall with radius 0.5 m.
    model->transform()->SetLocalScale({2.0f * spec.wheelRadius, 0.11f, 2.0f * spec.wheelRadius});
    model->GetComponent<MeshRenderer>()->SetMaterial(TintedMaterial({0.08f, 0.08f, 0.08f, 1.0f}));

    FLW_CarController::Wheel wheel;
    wheel.wheelModel = model->transform();
    wheel.wheelCollider = collider;
    wheel.isTraction = front;
    wheel.isSteering = front;
    wheel.isBraking = true;
    car->wheels.push_back(wheel);
}

}  // namespace

GameObject* BuildTrafficCar(const TrafficCarSpec& spec) {
    GameObject* root = GameObject::Create(spec.name);
    Transform* t = root->transform();
    // Without settings, or when the project has no layer of that name and the lookup gives a
    // negative index, the root keeps the layer it was created with.
    if (const FLW_Settings* settings = FLW_Settings::Instance()) {
        const int layer = LayerMask::NameToLayer(settings->trafficVehiclesLayer);
        if (layer >= 0) root->SetLayer(layer);
    }
    auto* body = root->AddComponent<Rigidbody>();
    body->SetMass(spec.mass);
    body->SetDrag(0.02f);
    body->SetAngularDrag(0.5f);
    root->AddComponent<engine::BlobShadow>()->size = {spec.bodySize.x + 0.3f,
                                                      spec.bodySize.z + 0.4f};  // m

    // Height of the body's middle, which the centre of mass, ray origin and lamps build on: 0.3 +
    // 0.75 / 2 = 0.675 m for the small car.
    const float bodyY = spec.groundClearance + spec.bodySize.y * 0.5f;
    GameObject* shell = Box("Body", t, {0.0f, bodyY, 0.0f}, spec.bodySize, spec.paint);
    shell->AddComponent<BoxCollider>();
    Box("Cabin", t,
        {0.0f, spec.groundClearance + spec.bodySize.y + spec.cabinSize.y * 0.5f, spec.cabinZ},
        spec.cabinSize, {0.15f, 0.2f, 0.25f, 1.0f});

    // An empty child marks the centre of mass for the controller, 0.1 m below the body's middle; a
    // lower point makes a car less ready to roll over.
    GameObject* com = GameObject::Create("COM", t);
    com->transform()->SetLocalPosition({0.0f, bodyY - 0.1f, 0.0f});

    auto* car = root->AddComponent<FLW_CarController>();
    // The rays see triggers, for the lights' stop boxes; the route's triggers keep out of them.
    car->raycastLayermask = Physics::DefaultRaycastLayers;
    car->vehicleType = spec.vehicleType;
    car->COM = com->transform();
    // Must be set before the torque curve, whose keys are computed from it: 200 N·m gives 100, 200
    // and about 133. Changing engineTorque later leaves the curve as it was.
    car->engineTorque = spec.engineTorque;
    car->maximumSpeed = spec.maximumSpeed;
    car->brakeTorque = spec.brakeTorque;
    car->steerAngle = spec.steerAngle;
    // The three keys the authoring tools derive from the engine values.
    car->engineTorqueCurve = AnimationCurve{{car->minEngineRPM, car->engineTorque * 0.5f},
                                            {car->maxEngineTorqueAtRPM, car->engineTorque},
                                            {car->maxEngineRPM, car->engineTorque / 1.5f}};
    const float halfLength = spec.bodySize.z * 0.5f;
    const float halfWidth = spec.bodySize.x * 0.5f;
    // Half of body and cabin together, without the ground clearance: (1.1 + 0.9) / 2 = 1 m for the
    // van.
    const float halfHeight = (spec.bodySize.y + spec.cabinSize.y) * 0.5f;
    // Signed distances in the order front, back, left, right, up, down.
    car->bounds = {halfLength, -halfLength, -halfWidth, halfWidth, halfHeight, -halfHeight};
    // Rays at bumper height see other cars, the bus and the lights' stop boxes.
    car->raycastOrigin = {0.0f, bodyY, 0.0f};
    car->canTakeover = true;
    car->checkUpsideDown = true;
    // The slot names the body's renderer alone, so a repaint through it leaves cabin, wheels and
    // lamps as they are.
    car->paints.push_back({shell->GetComponent<MeshRenderer>(), 0, "_Color"});

    GameObject* models = GameObject::Create("Wheel Models", t);
    // The sign of x picks the side. `track` is only half the distance between the wheels: 0.72
    // sets them 1.44 m apart.
    AddWheel(car, t, models->transform(), "Wheel_FL", spec, -spec.track, spec.frontAxleZ, true);
    AddWheel(car, t, models->transform(), "Wheel_FR", spec, spec.track, spec.frontAxleZ, true);
    AddWheel(car, t, models->transform(), "Wheel_RL", spec, -spec.track, spec.rearAxleZ, false);
    AddWheel(car, t, models->transform(), "Wheel_RR", spec, spec.track, spec.rearAxleZ, false);

    // Three quarters of the way up the body: 0.675 + 0.75 / 4 = 0.8625 m for the small car.
    const float lampY = bodyY + spec.bodySize.y * 0.25f;
    // A lamp is two kLampSize wide, so moving its centre in by one puts its outer edge flush with
    // the body's side: 0.85 - 0.18 = 0.67 m.
    const float lampX = halfWidth - kLampSize;
    const Color red{1.0f, 0.05f, 0.02f, 1.0f};
    const Color amber{1.0f, 0.55f, 0.0f, 1.0f};
    const Color white{1.0f, 0.97f, 0.9f, 1.0f};
    AddLamp(car, t, "Brake_L", {-lampX, lampY, -halfLength}, LightType::Brake, red, false);
    AddLamp(car, t, "Brake_R", {lampX, lampY, -halfLength}, LightType::Brake, red, false);
    // The indicators are centred on the body's sides just behind the nose, so half of the block
    // sticks out and can be seen from the flank.
    AddLamp(car, t, "Indicator_L", {-halfWidth, lampY, halfLength - 0.1f}, LightType::Indicator_L,
            amber, false);
    AddLamp(car, t, "Indicator_R", {halfWidth, lampY, halfLength - 0.1f}, LightType::Indicator_R,
            amber, false);
    AddLamp(car, t, "Headlight_L", {-lampX, lampY, halfLength}, LightType::Headlight, white, true);
    AddLamp(car, t, "Headlight_R", {lampX, lampY, halfLength}, LightType::Headlight, white, true);

    // A std::string, because `+` cannot join the suffixes to the spec's plain char pointer.
    const std::string prefix = spec.name;
    car->engineSoundOn =
        Tone(prefix + "_EngineOn", 1.0f, AudioWave::Sawtooth, spec.enginePitch, 0.4f);
    // Pitched at 80 % of the other engine tone: 70 Hz becomes 56 Hz.
    car->engineSoundOff =
        Tone(prefix + "_EngineOff", 1.0f, AudioWave::Triangle, spec.enginePitch * 0.8f, 0.4f);
    car->horn = Tone(prefix + "_Horn", 0.6f, AudioWave::Square, 420.0f, 0.5f);
    return root;
}

}  // namespace scenes
