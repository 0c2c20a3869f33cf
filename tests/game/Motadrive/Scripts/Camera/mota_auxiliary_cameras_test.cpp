/*
 * Checks the roadside, cinematic, hood and turntable cameras on their own and together with the
 * chase rig that CameraTest has already aimed at a vehicle at the origin. Some tests call
 * LateUpdate or ChangePosition by hand to judge a single step; the others run whole frames, so
 * that the components act on each other through the world, and then read the rig's parent, its
 * wanted field of view or the log.
 */
#include <cmath>

#include "CameraTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Camera/MOTA_CameraCarSelection.h"
#include "Motadrive/Scripts/Camera/MOTA_CinematicCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_FOVForCinematicCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_FixedCamera.h"
#include "Motadrive/Scripts/Camera/MOTA_HoodCamera.h"

using camera_test::CameraTest;
using engine::Vector3;
using Mode = MOTA_Camera::CameraMode;

namespace {

TEST_F(CameraTest, RoadsideCameraNarrowsItsViewWithDistance) {
    MOTA_FixedCamera* fixed = MOTA_FixedCamera::Instance();
    fixed->canTrackNow = true;
    struct Case {
        float distance, fov;
    };
    // Moving 2 m further from the vehicle takes 11.2 degrees off the view, which is read from the
    // rig and not from the roadside camera.
    for (const Case& c : {Case{4.0f, 64.0f}, Case{6.0f, 52.8f}}) {
        fixed->transform()->SetPosition({0.0f, 0.0f, c.distance});
        fixed->LateUpdate();
        EXPECT_NEAR(rig->targetFieldOfView, c.fov, 1e-3f);
    }
}

TEST_F(CameraTest, RoadsideCameraMovesIntoTheOpenAheadWhenNothingIsThere) {
    MOTA_FixedCamera* fixed = MOTA_FixedCamera::Instance();
    fixed->canTrackNow = true;
    // Each round may land on another height and bearing, so the test repeats and checks ranges;
    // only the ground distance of 45 m is fixed.
    for (int i = 0; i < 20; ++i) {
        fixed->ChangePosition();
        const Vector3 p = fixed->transform()->position();
        EXPECT_NEAR(std::hypot(p.x, p.z), 45.0f, 1e-3f);
        EXPECT_GE(p.y, 2.5f);
        EXPECT_LE(p.y, 7.5f);
        // With x passed first the angle is 0 along +z, where the vehicle faces. At the limit of 15
        // degrees the camera stands about 11.6 m to the side.
        EXPECT_LE(std::fabs(std::atan2(p.x, p.z)) * 57.2958f, 15.0f + 1e-3f);
    }
}

TEST_F(CameraTest, RoadsideAndCinematicViewsCarryTheRigAndNarrowTheCinematicView) {
    rig->ChangeCamera(Mode::FIXED);
    world.RunFrames(2);
    EXPECT_EQ(rig->transform()->parent(), MOTA_FixedCamera::Instance()->transform());
    EXPECT_TRUE(MOTA_FixedCamera::Instance()->canTrackNow);

    rig->ChangeCamera(Mode::CINEMATIC);
    MOTA_CinematicCamera* cinematic = MOTA_CinematicCamera::Instance();
    auto* fov = engine::GameObject::Create("Fov", cinematic->transform())
                    ->AddComponent<MOTA_FOVForCinematicCamera>();
    fov->FOV = 25.0f;
    world.RunFrames(3);
    // Leaving the roadside view must also switch its tracking off, as both cameras write the same
    // targetFieldOfView.
    EXPECT_FALSE(MOTA_FixedCamera::Instance()->canTrackNow);
    EXPECT_FLOAT_EQ(rig->targetFieldOfView, 25.0f);
    // 10 m ahead of the vehicle, looking back at it.
    const Vector3 at = cinematic->transform()->position();
    EXPECT_NEAR(Vector3::Distance(at, vehicle->transform()->position()), 10.0f, 0.5f);
}

TEST_F(CameraTest, HoodCameraWithoutVehicleDropsItsJointOnce) {
    engine::GameObject* loose = engine::GameObject::Create("LooseHood");
    loose->AddComponent<engine::Rigidbody>();
    loose->AddComponent<engine::ConfigurableJoint>();
    loose->AddComponent<MOTA_HoodCamera>();
    world.RunFrames(3);
    EXPECT_EQ(loose->GetComponent<engine::ConfigurableJoint>(), nullptr);
    EXPECT_EQ(loose->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_TRUE(
        log.Contains("Hood camera of the LooseHood has configurable joint with no "
                     "connected body! Disabling rigid and joint of the camera."));
    // Three frames have run, so a count of one shows that the message is not repeated each frame.
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(CameraTest, HoodCameraJoinsItsVehiclesBody) {
    engine::GameObject* hood = engine::GameObject::Create("Hood", vehicle->transform());
    hood->AddComponent<engine::Rigidbody>();
    auto* joint = hood->AddComponent<engine::ConfigurableJoint>();
    hood->AddComponent<MOTA_HoodCamera>();
    world.RunFrames(2);
    // The test never sets connectedBody; the hood camera has to find the body on its parent
    // vehicle.
    EXPECT_EQ(joint->connectedBody.get(), vehicle->GetComponent<engine::Rigidbody>());
}

TEST_F(CameraTest, TurntableTurnsAtHalfItsSpeed) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    engine::GameObject* turntable = engine::GameObject::Create("Turntable");
    // Switched off until the target is set, so that the component first runs with a target in
    // place.
    turntable->SetActive(false);
    auto* selection = turntable->AddComponent<MOTA_CameraCarSelection>();
    selection->target = target->transform();
    turntable->SetActive(true);
    world.Frame();
    // Read after one frame, so the starting value of x drops out of the difference. The 60 frames
    // that follow last one second.
    const float start = selection->x;
    world.RunFrames(60);
    EXPECT_NEAR(selection->x - start, 12.5f, 0.3f);
    EXPECT_NEAR(Vector3::Distance(turntable->transform()->position(), Vector3::zero()), 5.0f,
                1e-3f);
}

}  // namespace
