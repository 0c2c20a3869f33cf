#include <gtest/gtest.h>

#include <limits>

#include "../VehicleTestSupport.h"

#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt.h"
#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt_Anchor.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_ParentConst.h"

using namespace engine;

namespace {

class BodyTiltTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        car = MakeVehicle();
        car->GetComponent<Rigidbody>()->SetUseGravity(false);
        wheel = vehicle_test::AddWheel(car->transform(), {0.8f, 0.0f, 1.0f});
        GameObject* holder = GameObject::Create("Addons", car->transform());
        holder->AddComponent<MOTA_OtherAddons>();
        tilt = vehicle_test::AddPart<MOTA_BodyTilt>(holder->transform(), "Tilt");
    }
    MOTA_CarController* car = nullptr;
    MOTA_WheelCollider* wheel = nullptr;
    MOTA_BodyTilt* tilt = nullptr;
};

TEST_F(BodyTiltTest, TheRollFollowsTheSidewaysSlipWithinItsLimit) {
    struct Case {
        float slip, multiplier, roll;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{0.5f, 1.0f, -1.0f},
                          {2.5f, 1.0f, -2.0f},
                          {-3.0f, 1.0f, 2.0f},
                          {0.5f, 0.0f, 0.0f},
                          {nan, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        wheel->wheelSlipAmountSideways = c.slip;
        tilt->tiltMultiplier = c.multiplier;
        tilt->FixedUpdate();
        EXPECT_FLOAT_EQ(tilt->currentAngle.x, c.roll) << c.slip;
        EXPECT_FLOAT_EQ(tilt->currentAngle.y, 0.0f);
    }
}

TEST_F(BodyTiltTest, TheAnchorReachesTheRollInOneLongFrameAndReloadStandsItUp) {
    wheel->wheelSlipAmountSideways = 0.5f;
    tilt->FixedUpdate();
    world.Frame(0.25f);
    tilt->FixedUpdate();  // the frame's own steps read the wheel again
    tilt->Update();
    Transform* anchor = tilt->Anchor()->transform();
    EXPECT_EQ(anchor->parent(), tilt->transform());
    EXPECT_LT(Quaternion::Angle(anchor->localRotation(), Quaternion::Euler(0.0f, 0.0f, -1.0f)),
              0.1f);
    tilt->SetEnabled(false);
    EXPECT_EQ(anchor->localRotation(), Quaternion::identity());
}

TEST_F(BodyTiltTest, TargetsAreListedOnceAndTiedOnce) {
    MOTA_BodyTilt_Anchor* anchor = tilt->Anchor();
    GameObject* body = GameObject::Create("Body", car->transform());
    EXPECT_TRUE(anchor->AddTarget(body->transform()));
    EXPECT_FALSE(anchor->AddTarget(body->transform()));
    EXPECT_EQ(anchor->targetTransforms.size(), 1u);
    EXPECT_TRUE(anchor->AddComponentTarget(wheel));
    EXPECT_TRUE(anchor->CheckParentConsts());
    Transform* middle = body->transform()->parent();
    EXPECT_EQ(middle->gameObject()->name, "ParentConstraint_Body");
    EXPECT_EQ(middle->parent(), car->transform());
    EXPECT_NE(middle->GetComponent<MOTA_ParentConst>(), nullptr);
    EXPECT_NE(wheel->GetComponent<MOTA_ParentConst>(), nullptr);
    EXPECT_FALSE(anchor->CheckParentConsts());
    EXPECT_TRUE(anchor->RemoveTarget(body->transform()));
    EXPECT_FALSE(anchor->RemoveTarget(body->transform()));
}

}  // namespace
