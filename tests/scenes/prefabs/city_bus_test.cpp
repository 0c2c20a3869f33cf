/*
 * Tests the assembled player bus on a physical road: its parts and lamps, its cockpit instruments,
 * and the two cameras mounted on it. SetUp lays the road, spawns the bus and lets it come to rest,
 * so each test starts from a standing vehicle. Tests that drive hand the bus a shared MOTA_Inputs
 * object, tell it to ignore other input and start the engine. They then let simulated time pass
 * and compare what the player would see with the bus's own speed, steering angle and position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../game/Motadrive/Scripts/CityBusTestSupport.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "prefabs/PlayerCamera.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Camera/MOTA_HoodCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_WheelCamera.h"
#include "Motadrive/Scripts/Inputs/MOTA_Inputs.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_DetachablePart.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Visual_Dashboard.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelBlur.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {

class CityBusTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        city_bus_test::LayRoad({60.0f, 1.0f, 400.0f});
        bus = city_bus_test::SpawnCityBus({0.0f, 0.6f, -150.0f});
        ASSERT_NE(bus, nullptr);
        // The bus spawns above its resting height; the wait lets the suspension settle, so rest
        // positions read in the tests are steady ones.
        world.RunFor(1.5f);
    }
    MOTA_CarController* bus = nullptr;
};

TEST_F(CityBusTest, CarriesItsAidsLampsAndBodyPartsWhichStayOnWhileItDrives) {
    ASSERT_NE(bus->Stability(), nullptr);
    ASSERT_NE(bus->AeroDynamics(), nullptr);
    EXPECT_TRUE(bus->Stability()->enabled());
    EXPECT_EQ(bus->Rigid()->centerOfMass(), Vector3(0.0f, 0.6f, -0.3f));
    MOTA_Lights* lights = bus->Lights();
    ASSERT_NE(lights, nullptr);
    EXPECT_EQ(lights->lights.size(), 14u);
    EXPECT_TRUE(lights->tailLightFound);

    lights->lowBeamHeadlights = true;
    world.RunFor(0.2f);
    for (MOTA_Light* lamp : lights->Headlights()) {
        // Headlights returns more than the low beams, and only those were switched on, so every
        // other lamp in the list has to stay dark.
        const bool low = lamp->lightType == MOTA_Light::LightType::Headlight_LowBeam;
        EXPECT_NEAR(lamp->LightSource()->intensity, low ? lamp->intensity : 0.0f, 1e-3f);
    }

    // The argument includes inactive objects, so a part that had been switched off would still be
    // counted and then examined.
    const auto parts = bus->GetComponentsInChildren<MOTA_DetachablePart>(true);
    ASSERT_EQ(parts.size(), 4u);
    std::vector<Vector3> authored;
    // The local positions are kept before the drive, because a part that sags or tears loose shows
    // up as a shift against the body, however far the bus itself has moved.
    for (MOTA_DetachablePart* part : parts) authored.push_back(part->transform()->localPosition());
    // Speed is set directly, without engine or pedals: at 12 units per second the bus starts off
    // fast enough to load the joints.
    bus->Rigid()->SetVelocity(bus->transform()->forward() * 12.0f);
    world.RunFor(2.0f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        MOTA_DetachablePart* part = parts[i];
        EXPECT_TRUE(part->enabled()) << part->gameObject()->name;
        EXPECT_FALSE(part->broken) << part->gameObject()->name;
        EXPECT_EQ(part->transform()->parent(), bus->transform());
        EXPECT_LT((part->transform()->localPosition() - authored[i]).magnitude(), 0.05f)
            << part->gameObject()->name;
    }
}

TEST_F(CityBusTest, TheCockpitFollowsTheDriveAndFastWheelsBlur) {
    ASSERT_NE(bus->OtherAddonsManager(), nullptr);
    MOTA_Visual_Dashboard* dashboard = bus->OtherAddonsManager()->Dashboard();
    MOTA_WheelBlur* blur = bus->OtherAddonsManager()->WheelBlur();
    ASSERT_NE(dashboard, nullptr);
    ASSERT_NE(blur, nullptr);
    EXPECT_NE(bus->GetComponentInChildren<MOTA_HoodCamera>(), nullptr);
    ASSERT_NE(dashboard->steeringWheel, nullptr);
    ASSERT_NE(dashboard->speedDial.dial, nullptr);
    ASSERT_NE(dashboard->speedDial.text, nullptr);
    ASSERT_EQ(dashboard->interiorLights.size(), 1u);
    ASSERT_EQ(blur->wheelBlurRenderers.size(), 4u);
    // Both rest rotations are read before any input, as the expected angles below are built on top
    // of them.
    const Quaternion wheelRest = dashboard->steeringWheel->localRotation();
    const Quaternion needleRest = dashboard->speedDial.dialOrgRotation;

    // Half throttle on a right-hand bend with the low beams on.
    auto pedals = std::make_shared<MOTA_Inputs>();
    pedals->throttleInput = 0.6f;
    pedals->steerInput = 0.5f;
    bus->Inputs()->OverrideInputs(pedals);
    bus->Inputs()->overrideExternalInputs = true;
    bus->SetEngine(true);
    bus->Lights()->lowBeamHeadlights = true;
    world.RunFor(6.0f);

    // These floors keep the checks below from passing on a bus that hardly moves or steers, where
    // wheel and needle would still be near rest.
    ASSERT_GT(bus->speed, 10.0f);
    ASSERT_GT(bus->steerAngle, 5.0f);
    // The steering wheel turns five times as far as the road wheels: a steering angle of 10
    // degrees gives 50 about the negative z axis. The turn is multiplied on the right, so it acts
    // in the wheel's own tilted frame.
    const Quaternion turned = dashboard->orgSteeringWheelRot *
                              Quaternion::AngleAxis(bus->steerAngle * 5.0f, {0.0f, 0.0f, -1.0f});
    // The rest rotation must survive the drive unchanged; if it were overwritten with a turned
    // one, the angles would add up frame by frame.
    EXPECT_EQ(dashboard->orgSteeringWheelRot, wheelRest);
    EXPECT_LT(Quaternion::Angle(dashboard->steeringWheel->localRotation(), turned), 1.0f);
    const float speed = std::abs(bus->speed);
    // The needle moves 2 degrees for each unit of speed, so at 30 it stands 60 degrees from its
    // rest.
    EXPECT_LT(
        Quaternion::Angle(dashboard->speedDial.dial->transform()->localRotation(),
                          needleRest * Quaternion::AngleAxis(-2.0f * speed, {0.0f, 0.0f, 1.0f})),
        0.1f);
    EXPECT_EQ(dashboard->speedDial.text->text(), FormatNumber(speed, "F0"));
    EXPECT_GT(dashboard->interiorLights[0].lightSource->intensity, 1.0f);

    // The discs show as much as the wheels blur: some at this speed, never more than all.
    for (std::size_t i = 0; i < blur->wheelBlurRenderers.size(); ++i) {
        // The blur is shown through the alpha of the disc's material, which has to match the
        // intensity computed for that wheel.
        const float shown = blur->wheelBlurRenderers[i].blurredWheel->material()->color().a;
        EXPECT_GT(shown, 0.0f);
        EXPECT_LE(shown, 1.0f);
        EXPECT_NEAR(shown, blur->blurIntensity[i], 1e-5f);
    }
}

TEST_F(CityBusTest, ThePlayerCameraCyclesThroughTheWheelViewWhichRidesBesideTheFrontWheel) {
    using Mode = MOTA_Camera::CameraMode;
    MOTA_SceneManager::Instance();  // hears the rig's spawn, as in the gameplay scene
    MOTA_Camera* rig = scenes::BuildPlayerCamera();
    rig->SetTarget(bus);
    world.Frame();
    const MOTA_WheelCamera* mount = bus->GetComponentInChildren<MOTA_WheelCamera>();
    ASSERT_NE(mount, nullptr);

    // Five changes end on TPS, the mode the rig starts in, so the list covers one whole round.
    std::vector<Mode> cycle;
    for (int i = 0; i < 5; ++i) {
        rig->ChangeCamera();
        world.Frame();
        cycle.push_back(rig->cameraMode);
    }
    EXPECT_EQ(cycle,
              (std::vector<Mode>{Mode::FPS, Mode::WHEEL, Mode::FIXED, Mode::CINEMATIC, Mode::TPS}));

    // From TPS, two changes lead through FPS to the wheel view.
    rig->ChangeCamera();
    rig->ChangeCamera();
    auto pedals = std::make_shared<MOTA_Inputs>();
    pedals->throttleInput = 0.6f;
    bus->Inputs()->OverrideInputs(pedals);
    bus->Inputs()->overrideExternalInputs = true;
    bus->SetEngine(true);
    world.RunFor(4.0f);
    ASSERT_GT(bus->speed, 5.0f);
    // Neither the bus's own parts nor the road hide the view, so it holds while the bus drives.
    ASSERT_EQ(rig->cameraMode, Mode::WHEEL);
    EXPECT_EQ(rig->transform()->parent(), mount->transform());
    const Transform* view = rig->actualCamera->transform();
    // Parenting alone does not prove the view: the camera itself has to sit on the mount, with no
    // offset left by another mode.
    EXPECT_LT((view->position() - mount->transform()->position()).magnitude(), 1e-3f);
    const Transform* body = bus->transform();
    EXPECT_GT(Vector3::Dot(view->forward(), body->forward()), 0.99f) << "looks ahead";
    // Low and outside the body, with the nearest wheel a front wheel a little way ahead.
    const Vector3 local = body->InverseTransformPoint(view->position());
    // The bounds are in world space, so they are tested with the camera's world position, while
    // the height and side checks use the position in the bus's frame.
    const Bounds shell = bus->transform()->Find("Body")->GetComponent<BoxCollider>()->bounds();
    EXPECT_FALSE(shell.Contains(view->position()));
    EXPECT_LT(local.y, 1.0f);
    std::vector<Vector3> wheels;
    for (const auto& wheel : bus->AllWheelColliders())
        wheels.push_back(body->InverseTransformPoint(wheel->transform()->position()));
    // Orders wheels by their distance from the camera, so that min_element yields the nearest one.
    const auto distance = [&local](const Vector3& a, const Vector3& b) {
        return (a - local).magnitude() < (b - local).magnitude();
    };
    const auto byZ = [](const Vector3& a, const Vector3& b) { return a.z < b.z; };
    const Vector3 nearest = *std::min_element(wheels.begin(), wheels.end(), distance);
    // The largest z in the bus's frame belongs to the front axle, so equal z makes the nearest
    // wheel a front wheel, whichever side it is on.
    EXPECT_FLOAT_EQ(nearest.z, std::max_element(wheels.begin(), wheels.end(), byZ)->z);
    // The product is positive only if both lie on the same side of the bus's centre line: -1.2 and
    // -1.5 give 1.8, while -1.2 and 1.5 give -1.8.
    EXPECT_GT(nearest.x * local.x, 0.0f) << "on the wheel's side";
    EXPECT_GT(nearest.z - local.z, 0.5f);
    EXPECT_LT(nearest.z - local.z, 3.0f);
}

TEST_F(CityBusTest, TheCockpitViewSwaysWithTheBusAndSettlesWithoutTouchingItsPhysics) {
    using Mode = MOTA_Camera::CameraMode;
    // The manager has to exist before the rig is built, so that it hears of the rig's spawn.
    MOTA_SceneManager::Instance();
    MOTA_Camera* rig = scenes::BuildPlayerCamera();
    rig->SetTarget(bus);
    rig->ChangeCamera(Mode::FPS);
    world.Frame();
    const MOTA_HoodCamera* mount = bus->GetComponentInChildren<MOTA_HoodCamera>();
    ASSERT_NE(mount, nullptr);
    ASSERT_EQ(rig->transform()->parent(), mount->transform());

    // The mount is a body of its own on a joint to the bus's body, and nothing of the bus's.
    const auto* head = mount->GetComponent<Rigidbody>();
    const auto* neck = mount->GetComponent<ConfigurableJoint>();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(neck, nullptr);
    EXPECT_EQ(neck->connectedBody.get(), bus->Rigid());
    EXPECT_FALSE(head->detectCollisions());
    EXPECT_TRUE(mount->GetComponentsInChildren<Collider>(true).empty());
    // Mass and centre of mass are those of the bus alone, so the mount's separate body does not
    // change how the bus drives.
    EXPECT_FLOAT_EQ(bus->Rigid()->mass(), 12000.0f);
    EXPECT_EQ(bus->Rigid()->centerOfMass(), Vector3(0.0f, 0.6f, -0.3f));

    const Transform* body = bus->transform();
    // The mount's rest position is stored in the bus's frame, so the offsets measured later show
    // sway only and not the distance driven. A positive z is a lean towards the front.
    const Vector3 eyes = body->InverseTransformPoint(mount->transform()->position());
    const auto offset = [&] {
        return body->InverseTransformPoint(mount->transform()->position()) - eyes;
    };
    EXPECT_LT(offset().magnitude(), 0.01f) << "rests at the driver's eyes";

    // Full throttle leans the view back; full brakes throw it forward; standing, it settles.
    auto pedals = std::make_shared<MOTA_Inputs>();
    // The bus keeps this same shared object, so the pedal changes made further down take effect
    // without handing it over again.
    bus->Inputs()->OverrideInputs(pedals);
    bus->Inputs()->overrideExternalInputs = true;
    bus->SetEngine(true);
    pedals->throttleInput = 1.0f;
    world.RunFor(5.0f);
    const float cruising = bus->speed;
    // The braking check needs real speed to lose; from a crawl the view would hardly move.
    ASSERT_GT(cruising, 15.0f);
    pedals->throttleInput = 0.0f;
    pedals->brakeInput = 1.0f;
    // The throw is short, so the largest offset over 60 frames is kept instead of the one at the
    // end. Starting from 0 ignores any backward lean left by the throttle.
    float forward = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world.Frame();
        forward = std::max(forward, offset().z);
    }
    EXPECT_GT(forward, 0.02f) << "braking throws the view forward";
    EXPECT_LT(forward, 0.13f) << "within the neck's travel";
    world.RunFor(6.0f);
    // The view can only be judged as settled once the bus stands, since a bus still slowing down
    // would keep pushing it forward.
    ASSERT_LT(std::abs(bus->speed), 1.0f);
    EXPECT_LT(offset().magnitude(), 0.01f) << "settled back";
    // The view rides on the mount all along.
    EXPECT_LT(
        (rig->actualCamera->transform()->position() - mount->transform()->position()).magnitude(),
        1e-3f);

    // The bus moved by its body (a reset, a teleport) takes the mount along at once.
    bus->Rigid()->SetPosition(body->position() + Vector3{0.0f, 0.0f, 50.0f});
    world.RunFor(0.1f);
    // The bus jumped 50 units, so a mount left behind would show an offset of about that size;
    // 0.02 allows only for a slight sway.
    EXPECT_LT(offset().magnitude(), 0.02f);
}

}  // namespace
