/*
 * Drives MOTA_Camera through its views and checks where the rig ends up, which mode it reports and
 * what field of view it asks for. The fixture has already given the rig its target, so a test
 * changes a setting, the vehicle's pose or the mode, lets time pass and reads the rig's public
 * fields. Time passes either through world frames, which run the whole scene, or through direct
 * LateUpdate calls, which keep a vehicle speed set by hand from being overwritten.
 */
#include <cmath>

#include "CameraTestSupport.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PointerEventData.h"

#include "Motadrive/Scripts/Camera/MOTA_HoodCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_WheelCamera.h"

using camera_test::CameraTest;
using engine::Quaternion;
using engine::Vector3;
using Mode = MOTA_Camera::CameraMode;

namespace {

// Compares axis by axis, so a failure names the axis that is off. The default tolerance of 2 cm
// leaves room for a smoothed follow that has not fully settled.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Carries nothing but the pointer's movement, so a test that uses it can depend on the delta
// alone.
engine::PointerEventData Drag(float x, float y) {
    engine::PointerEventData data(nullptr);
    data.delta = {x, y};
    return data;
}

}  // namespace

TEST_F(CameraTest, ChaseSitsBehindAndAboveTheVehicleInBothVariants) {
    struct Case {
        MOTA_Camera::TPSMode mode;
        float yaw;
        Vector3 expected;
    };
    // Distance 6.5 behind, height 1.5, offset 0.2 forward in the vehicle's frame.
    const Case cases[] = {{MOTA_Camera::TPSMode::TPS1, 0.0f, {0.0f, 1.5f, -6.3f}},
                          {MOTA_Camera::TPSMode::TPS2, 0.0f, {0.0f, 1.5f, -6.3f}},
                          {MOTA_Camera::TPSMode::TPS1, 90.0f, {-6.3f, 1.5f, 0.0f}},
                          {MOTA_Camera::TPSMode::TPS2, 90.0f, {-6.3f, 1.5f, 0.0f}}};
    // The rig keeps its pose from the case before. At yaw 90 the vehicle's forward is +x, so the
    // same -6.5 + 0.2 = -6.3 moves from z to x.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        vehicle->transform()->SetRotation(Quaternion::Euler(0.0f, c.yaw, 0.0f));
        rig->tPSMode = c.mode;
        rig->SetTarget(vehicle);
        // Two seconds for the rig to swing round and settle before its position is compared.
        world.RunFrames(120);
        ExpectNear(rig->transform()->position(), c.expected);
        EXPECT_NEAR(rig->transform()->eulerAngles().x, rig->TPSPitch, 0.1f);
    }
}

TEST_F(CameraTest, OrbitPitchStaysWithinItsLimitsAndDragsScaleBySpeed) {
    rig->orbitXSpeed = 50.0f;
    rig->orbitYSpeed = 50.0f;
    // The drag is scaled by speed / 1000: 100 * 50 / 1000 = 5 across and 50 * 50 / 1000 = 2.5 up,
    // where the vertical sign is turned round.
    rig->OnDrag(Drag(100.0f, 50.0f));
    EXPECT_FLOAT_EQ(rig->orbitX, 5.0f);
    EXPECT_FLOAT_EQ(rig->orbitY, -2.5f);

    // Written straight to the field, past OnDrag, to show that the limits are applied during the
    // frame whatever set the value.
    rig->orbitY = 500.0f;
    world.Frame();
    EXPECT_FLOAT_EQ(rig->orbitY, rig->maxOrbitY);
    rig->orbitY = -500.0f;
    world.Frame();
    EXPECT_FLOAT_EQ(rig->orbitY, rig->minOrbitY);

    // With this off, OnDrag leaves the orbit as it was.
    rig->useOrbitOnlyHolding = false;
    const float before = rig->orbitX;
    rig->OnDrag(Drag(100.0f, 0.0f));
    EXPECT_FLOAT_EQ(rig->orbitX, before);
}

TEST_F(CameraTest, OrbitStartsFromTheViewsOffsetNotTheVehiclesYawTwice) {
    vehicle->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    rig->tPSMode = MOTA_Camera::TPSMode::TPS1;
    rig->SetTarget(vehicle);
    world.RunFrames(60);
    // At speed 1000 the scale is 1, so 20 units of drag are 20 degrees.
    rig->orbitXSpeed = 1000.0f;
    rig->OnDrag(Drag(20.0f, 0.0f));  // 20 degrees to the right of where it looks
    world.RunFrames(60);
    EXPECT_NEAR(rig->orbitX, 20.0f, 0.5f);
    // The vehicle's 90 degrees plus the orbit's 20 make 110; counting the yaw twice would give
    // 200. DeltaAngle keeps the comparison right across the 360 degree wrap.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(rig->TPSLastRotation.eulerAngles().y, 110.0f), 0.0f,
                1.0f);
}

TEST_F(CameraTest, OcclusionPutsTheRigInFrontOfTheNearestWall) {
    rig->tPSMode = MOTA_Camera::TPSMode::TPS2;
    // The vehicle's own box and a trigger between never count; of two walls the nearer wins.
    vehicle->gameObject()->AddComponent<engine::BoxCollider>();
    engine::GameObject* trigger = Wall({0.0f, 0.5f, -1.5f}, {4.0f, 4.0f, 0.2f});
    trigger->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // Both walls stand between the vehicle and the free chase position at z = -6.3. Stopping at
    // the farther one would put the rig at -5 + 0.1 + 0.2 = -4.7.
    Wall({0.0f, 0.5f, -3.0f}, {4.0f, 4.0f, 0.2f});
    Wall({0.0f, 0.5f, -5.0f}, {4.0f, 4.0f, 0.2f});
    world.RunFrames(30);
    // The near wall's face toward the vehicle is at z = -2.9; the rig stands 0.2 in front.
    EXPECT_NEAR(rig->transform()->position().z, -2.7f, 0.05f);
}

TEST_F(CameraTest, AutoFocusFitsTheVehicleInTwoSecondsAndANewFitReplacesTheOld) {
    engine::GameObject* body = engine::Primitives::Create(engine::PrimitiveType::Cube, "Body");
    body->transform()->SetParent(vehicle->transform(), false);
    body->transform()->SetLocalScale({4.0f, 4.0f, 12.0f});  // largest half-size 6
    rig->TPSAutoFocus = true;
    rig->SetTarget(vehicle);
    world.RunFrames(60);  // 1 s: on the way, moving at most 4 m/s
    EXPECT_GT(rig->TPSDistance, 6.5f);
    EXPECT_LT(rig->TPSDistance, 6.0f * 2.9f);
    // Now 130 frames have passed, a little over two seconds, and the fit has to be exact: 6 * 2.9
    // = 17.4 for the distance and 6 * 0.65 = 3.9 for the height.
    world.RunFrames(70);
    EXPECT_FLOAT_EQ(rig->TPSDistance, 6.0f * 2.9f);
    EXPECT_FLOAT_EQ(rig->TPSHeight, 6.0f * 0.65f);

    // A second fit toward another size ends the first: only one pulls the distance.
    engine::GameObject* other = engine::Primitives::Create(engine::PrimitiveType::Cube, "Other");
    // Both fits are asked for with no frame between them. If the first kept running it would pull
    // toward 17.4 while the second pulls toward 1.45.
    rig->AutoFocus(vehicle->transform());
    rig->AutoFocus(other->transform());  // largest half-size 0.5
    world.RunFrames(130);
    EXPECT_FLOAT_EQ(rig->TPSDistance, 0.5f * 2.9f);
}

TEST_F(CameraTest, CycleSkipsMissingMountsAndAMissingMountIsRefused) {
    // The vehicle has neither a hood nor a wheel camera yet, so the cycle goes from the chase to
    // the roadside view, the cinematic view and back to the chase.
    rig->ChangeCamera();
    EXPECT_EQ(rig->cameraMode, Mode::FIXED);
    rig->ChangeCamera();
    EXPECT_EQ(rig->cameraMode, Mode::CINEMATIC);
    rig->ChangeCamera();
    EXPECT_EQ(rig->cameraMode, Mode::TPS);

    // Asking for a view by name does not skip to the next one: without its mount the request is
    // refused, the mode stays and the log says why.
    rig->ChangeCamera(Mode::FPS);
    EXPECT_EQ(rig->cameraMode, Mode::TPS);
    EXPECT_TRUE(
        log.Contains("MOTA_Camera: the vehicle has no hood camera; the view stays as it is"));
    rig->ChangeCamera(Mode::WHEEL);
    EXPECT_EQ(rig->cameraMode, Mode::TPS);

    // Once the mounts exist, the same step from the chase reaches the hood and then the wheel
    // camera.
    vehicle_test::AddPart<MOTA_HoodCamera>(vehicle->transform(), "Hood");
    vehicle_test::AddPart<MOTA_WheelCamera>(vehicle->transform(), "WheelCam");
    rig->ChangeCamera();
    EXPECT_EQ(rig->cameraMode, Mode::FPS);
    rig->ChangeCamera();
    EXPECT_EQ(rig->cameraMode, Mode::WHEEL);
}

TEST_F(CameraTest, AStickyOcclusionNeverSwallowsAChangeOfView) {
    MOTA_WheelCamera* wheel = vehicle_test::AddPart<MOTA_WheelCamera>(vehicle->transform(), "W");
    wheel->transform()->SetLocalPosition({1.0f, 0.3f, 1.0f});
    world.Frame();
    rig->occluded = true;  // left over from the chase
    rig->ChangeCamera(Mode::WHEEL);
    world.RunFrames(5);
    EXPECT_EQ(rig->cameraMode, Mode::WHEEL);
    // The mode alone is not enough: the rig must also have moved under the wheel camera, although
    // occluded was set when the change was asked for.
    EXPECT_EQ(rig->transform()->parent(), wheel->transform());
}

TEST_F(CameraTest, StartRotationOrbitsTheFirstChaseOnly) {
    rig->TPSStartRotation = {10.0f, 30.0f, 0.0f};
    // The yaw of the start rotation becomes orbitX and its pitch orbitY, so {10, 30, 0} gives 30
    // and 10. It is used up by this reset, and the next one returns to zero.
    rig->ResetCamera();
    EXPECT_FLOAT_EQ(rig->orbitX, 30.0f);
    EXPECT_FLOAT_EQ(rig->orbitY, 10.0f);
    rig->ResetCamera();
    EXPECT_FLOAT_EQ(rig->orbitX, 0.0f);
    EXPECT_FLOAT_EQ(rig->orbitY, 0.0f);
}

TEST_F(CameraTest, OrbitIsDroppedTwoSecondsAfterTheLastDragAtSpeed) {
    rig->OnDrag(Drag(100.0f, 100.0f));
    world.Frame();
    // Frames of 1/60 s driven by hand, so the hub's mirror does not put the speed back to 0.
    vehicle->speed = 30.0f;
    // One second after the drag is still inside the two seconds, so the orbit must be kept.
    for (int i = 0; i < 60; ++i) rig->LateUpdate();
    EXPECT_NE(rig->orbitY, 0.0f);
    // With these 90 calls 2.5 seconds have passed, and both angles must be back at exactly 0.
    for (int i = 0; i < 90; ++i) rig->LateUpdate();
    EXPECT_FLOAT_EQ(rig->orbitX, 0.0f);
    EXPECT_FLOAT_EQ(rig->orbitY, 0.0f);
}

TEST_F(CameraTest, TopViewLooksAheadAndWidensWithSpeed) {
    rig->useTopCameraMode = true;
    rig->ChangeCamera(Mode::TOP);
    world.Frame();
    vehicle->speed = 50.0f;
    // Called directly so that the speed of 50 set above is what the view reads. It gives a
    // look-ahead of 5 m along the vehicle's +z and a view of 15 degrees.
    rig->LateUpdate();
    EXPECT_FLOAT_EQ(rig->topCameraDistanceOffset, 5.0f);
    EXPECT_FLOAT_EQ(rig->targetFieldOfView, 15.0f);
    ExpectNear(rig->transform()->position(), {0.0f, 0.0f, 5.0f});
}

TEST_F(CameraTest, ChaseTiltReadsTheVehiclesOwnSidewaysVelocity) {
    // Yawed 90 degrees and driving straight ahead: the world x is the forward speed, not a slide.
    vehicle->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    rig->SetTarget(vehicle);
    auto* body = vehicle->GetComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    for (MOTA_Camera::TPSMode mode : {MOTA_Camera::TPSMode::TPS1, MOTA_Camera::TPSMode::TPS2}) {
        rig->tPSMode = mode;
        body->SetVelocity({10.0f, 0.0f, 0.0f});
        world.Frame();
        // At yaw 90 a world velocity of {10, 0, 0} has no sideways part in the vehicle's frame, so
        // the tilt is 0. Reading the world x instead would see a slide of 10.
        EXPECT_NEAR(rig->TPSTiltAngle, 0.0f, 1e-3f);
    }
}

TEST_F(CameraTest, FieldOfViewFollowsSpeedInTheChase) {
    vehicle->speed = 200.0f;
    // A single update is enough, as targetFieldOfView is the value asked for and takes the new
    // speed at once, at the top end here and at the bottom end below.
    rig->LateUpdate();
    EXPECT_FLOAT_EQ(rig->targetFieldOfView, rig->TPSMaximumFOV);
    vehicle->speed = 0.0f;
    rig->LateUpdate();
    EXPECT_FLOAT_EQ(rig->targetFieldOfView, rig->TPSMinimumFOV);
}
