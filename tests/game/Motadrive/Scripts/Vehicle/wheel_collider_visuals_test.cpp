/*
 * Checks what a wheel part shows and plays: the pose of its model, whether the model is visible,
 * its skid marks and its skid sound. The pose tests change the collider or the part, run a frame
 * and compare the model with the collider's world pose. The skid test instead writes a contact by
 * hand and calls the drawing and sound methods directly, with no frame in between, so they read
 * exactly those values.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SkidmarksManager.h"
#include "prefabs/Skidmarks.h"

using namespace engine;

namespace {

class WheelVisualsTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        scenes::RegisterGroundEffects();
        MOTA_SceneManager::Instance()->mutlithreadingSupported = false;
        vehicle = MakeFloatingVehicle();
        body = vehicle->GetComponent<Rigidbody>();
        left = AddWheel({-0.8f, 0.0f, 1.5f}, "Left");
        right = AddWheel({0.8f, 0.0f, 1.5f}, "Right");
        // This first frame runs before any test body, so the tests already find wheelModel
        // pointing at the pivot and no longer at the bare model.
        world.Frame();
    }

    /// A wheel whose model (a bare object 0.1 m below it) is in place before it wakes.
    MOTA_WheelCollider* AddWheel(const Vector3& local, const std::string& name) {
        GameObject* wheel = GameObject::Create(name, vehicle->transform());
        wheel->SetActive(false);
        wheel->transform()->SetLocalPosition(local);
        wheel->AddComponent<engine::WheelCollider>();
        auto* part = wheel->AddComponent<MOTA_WheelCollider>();
        // The model hangs under the vehicle, not under the wheel, which is why the pivot is later
        // expected to have the vehicle as its parent.
        GameObject* model = GameObject::Create(name + "_Model", vehicle->transform());
        model->transform()->SetLocalPosition(local - Vector3(0.0f, 0.1f, 0.0f));
        part->wheelModel = model->transform();
        wheel->SetActive(true);
        return part;
    }

    /// A skidding contact on asphalt (slip threshold 0.25) with the vehicle at 5 m/s.
    void Skid(MOTA_WheelCollider* wheel, float totalSlip, const Vector3& point) {
        wheel->isGrounded = true;
        // Index 0 selects both frictions[0] and the skidmarks[0] entry that the skid test reads.
        wheel->groundIndex = 0;
        wheel->wheelHit.point = point;
        wheel->wheelHit.normal = {0.0f, 1.0f, 0.0f};
        wheel->totalSlip = totalSlip;
        body->SetVelocity({0.0f, 0.0f, 5.0f});
    }

    MOTA_CarController* vehicle = nullptr;
    Rigidbody* body = nullptr;
    MOTA_WheelCollider* left = nullptr;
    MOTA_WheelCollider* right = nullptr;
};

TEST_F(WheelVisualsTest, TheModelTurnsAboutAPivotOnTheColliderPose) {
    Transform* pivot = left->wheelModel.get();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->gameObject()->name, "Pivot_Left_Model");
    EXPECT_EQ(pivot->GetChild(0)->gameObject()->name, "Left_Model");
    EXPECT_EQ(pivot->parent(), vehicle->transform());
    left->WheelCollider()->steerAngle = 10.0f;
    world.Frame();
    Vector3 position;
    Quaternion pose;
    left->WheelCollider()->GetWorldPose(position, pose);
    EXPECT_LT(Vector3::Distance(pivot->position(), position), 1e-4f);
    // The spin is taken from the part's own wheelRotation, so the test holds for whatever angle
    // the wheel has rolled to; only the 10 degree steer is fixed.
    const Quaternion expected =
        left->transform()->rotation() * Quaternion::Euler(left->wheelRotation, 10.0f, 0.0f);
    EXPECT_LT(Quaternion::Angle(pivot->rotation(), expected), 0.05f);
}

TEST_F(WheelVisualsTest, CamberLeansEachSideOutwardAndOffsetMovesIn) {
    left->camber = 5.0f;
    right->camber = 5.0f;
    left->offset = 0.1f;
    world.Frame();
    for (MOTA_WheelCollider* wheel : {left, right}) {
        const float side = wheel == left ? -1.0f : 1.0f;
        // The camber is multiplied in from the left, about the wheel's forward axis, so the lean
        // stays put while the wheel spins. Left leans by -5 degrees, right by +5.
        const Quaternion expected =
            Quaternion::AngleAxis(side * 5.0f, wheel->transform()->forward()) *
            wheel->transform()->rotation() * Quaternion::Euler(wheel->wheelRotation, 0.0f, 0.0f);
        EXPECT_LT(Quaternion::Angle(wheel->wheelModel->rotation(), expected), 0.05f) << side;
    }
    Vector3 position;
    Quaternion pose;
    left->WheelCollider()->GetWorldPose(position, pose);
    // A positive offset on the left wheel moves the model towards +x, the middle of the car: from
    // about -0.8 to -0.7.
    EXPECT_NEAR(left->wheelModel->position().x - position.x, 0.1f, 1e-4f);
}

TEST_F(WheelVisualsTest, ADisabledColliderHidesTheWheel) {
    left->WheelCollider()->SetEnabled(false);
    // Visibility is brought up to date by the frame, so each switch of the collider needs one
    // before the check.
    world.Frame();
    EXPECT_FALSE(left->wheelModel->gameObject()->activeSelf());
    left->WheelCollider()->SetEnabled(true);
    world.Frame();
    EXPECT_TRUE(left->wheelModel->gameObject()->activeSelf());
}

TEST_F(WheelVisualsTest, SkidMarkAndSoundFollowTheSlipBeyondTheThreshold) {
    // The threshold is raised to 0.4 for this test; VehicleTest puts the frictions back
    // afterwards. With a volume of 1, a slip of 0.6 leaves 0.6 - 0.4 = 0.2 for both the mark's
    // intensity and the sound's volume.
    grounds->frictions[0].slip = 0.4f;
    grounds->frictions[0].volume = 1.0f;
    Skid(left, 0.6f, {1.0f, 0.0f, 2.0f});
    left->DrawSkidmarks();
    left->PlaySkidSound();
    EXPECT_EQ(left->lastSkidmark, 0);
    MOTA_Skidmarks* asphalt = MOTA_SkidmarksManager::Instance()->skidmarks[0].get();
    EXPECT_NEAR(asphalt->skidmarks[0].intensity, 0.2f, 1e-5f);
    AudioSource* sound = left->skidAudioSource.get();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->gameObject()->name, "Skid Sound AudioSource");
    EXPECT_NEAR(sound->volume(), 0.2f, 1e-5f);
    EXPECT_NEAR(sound->pitch(), 0.96f, 1e-5f);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->clip(), grounds->frictions[0].groundSound);

    // Airborne: no mark, and landing starts a new trail.
    left->isGrounded = false;
    left->DrawSkidmarks();
    // -1 stands for no current mark; 0 above was the first mark of the trail.
    EXPECT_EQ(left->lastSkidmark, -1);
    // Stopped with spinning wheels: no mark, silent.
    Skid(left, 0.6f, {1.0f, 0.0f, 3.0f});
    // Skid() sets 5 m/s, so the stop has to come after it. The slip is still 0.6, which leaves the
    // missing speed as the reason for silence.
    body->SetVelocity(Vector3::zero());
    left->DrawSkidmarks();
    left->PlaySkidSound();
    EXPECT_EQ(left->lastSkidmark, -1);
    EXPECT_FLOAT_EQ(sound->volume(), 0.0f);
    // Below the threshold the squeal stops.
    left->totalSlip = 0.3f;
    left->PlaySkidSound();
    EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
