/*
 * Checks three small scene helpers in a bare test world: an object that spins, a rig that circles
 * a target and components that set a camera's cull distance per layer. Each test sets the public
 * fields first and then runs frames, so the components start with those values.
 */
#include "Scripts/CameraRotation.h"
#include "Scripts/Menu/LayerCull.h"
#include "Scripts/Menu/RotateObject.h"
#include "TestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

using DecorationsTest = testing_support::WorldTest;

TEST_F(DecorationsTest, RotateObjectTurnsByItsSpeedEveryFrame) {
    auto* spinner = GameObject::Create("Coin")->AddComponent<RotateObject>();
    spinner->speed = 2.0f;
    world.Frame();
    // The baseline is read after the first frame, so just the next ten count: 10 x 2 = 20 degrees,
    // a step per frame and not per second. The plain difference works while the angle stays below
    // 360.
    const float before = spinner->transform()->localEulerAngles().z;
    world.RunFrames(10);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z - before, 20.0f, 1e-3f);
}

TEST_F(DecorationsTest, CameraRotationCirclesItsTargetAtItsSpeed) {
    GameObject* target = GameObject::Create("Bus");
    target->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    auto* turntable = GameObject::Create("Rig")->AddComponent<CameraRotation>();
    turntable->target = target;
    turntable->speed = 90.0f;
    // The rig starts 10 behind the target and 2 above it; the orbit must keep both the distance
    // and the height.
    turntable->transform()->SetPosition({5.0f, 2.0f, -10.0f});
    world.Frame();
    world.RunFor(1.0f);
    const Vector3 p = turntable->transform()->position();
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    EXPECT_NEAR((Vector3{p.x, 0.0f, p.z} - Vector3{5.0f, 0.0f, 0.0f}).magnitude(), 10.0f, 1e-2f);
    // 90 degrees in one second take the rig from z = -10 to the side, x = 5 - 10 = -5. Near that
    // point x hardly changes with the angle, so 0.2 allows an error of about 11 degrees.
    EXPECT_NEAR(p.x, -5.0f, 0.2f);  // a quarter turn round the target
}

TEST_F(DecorationsTest, CullComponentsSetTheLayerDistances) {
    GameObject* menus = GameObject::Create("MenuCamera");
    auto* menuCamera = menus->AddComponent<Camera>();
    menus->AddComponent<LayerCull>();
    GameObject* vehicle = GameObject::Create("VehicleCamera");
    auto* vehicleCamera = vehicle->AddComponent<Camera>();
    auto* cull = vehicle->AddComponent<lay>();
    // With no camera on its object, the component must log an error and leave the other two
    // cameras' results intact.
    GameObject::Create("NoCamera")->AddComponent<LayerCull>();
    world.Frame();
    // Going through every layer also proves that the layers outside each table stay at 0.
    for (int layer = 0; layer < Camera::kLayerCount; ++layer) {
        const float menu = layer == 19   ? 200.0f
                           : layer == 20 ? 100.0f
                           : layer == 21 ? 150.0f
                                         : 0.0f;
        const float car = layer == 8                   ? 60.0f
                          : layer == 9                 ? 180.0f
                          : layer == 10 || layer == 11 ? 50.0f
                                                       : 0.0f;
        EXPECT_EQ(menuCamera->layerCullDistances()[layer], menu) << layer;
        EXPECT_EQ(vehicleCamera->layerCullDistances()[layer], car) << layer;
    }
    EXPECT_EQ(cull->cam.get(), vehicleCamera);
    EXPECT_EQ(cull->layermask.size(), 32u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LayerCull: no camera on NoCamera"));
}

}  // namespace
