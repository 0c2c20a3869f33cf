/*
 * Checks two visual parts by setting their inputs by hand and calling one update: a brake caliper
 * that follows its wheel through a pivot object, and police lights whose brightness depends on a
 * time passed in.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/render/Light.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Caliper.h"
#include "Motadrive/Scripts/Vehicle/MOTA_PoliceLights.h"

using namespace engine;

namespace {

class CaliperTest : public vehicle_test::VehicleTest {};

TEST_F(CaliperTest, TheCaliperFollowsSteerCasterAndCamberButNotTheSpin) {
    MOTA_CarController* car = MakeVehicle();
    MOTA_WheelCollider* wheel = vehicle_test::AddWheel(car->transform(), {-0.8f, 0.0f, 1.0f});
    wheel->WheelCollider()->suspensionDistance = 0.3f;
    wheel->WheelCollider()->steerAngle = 10.0f;
    wheel->caster = 5.0f;
    wheel->camber = -2.0f;
    wheel->wheelModel->SetPosition({-0.8f, -0.2f, 1.0f});
    GameObject* object = GameObject::Create("Caliper", car->transform());
    // The object stays inactive until the wheel is assigned, because the caliper looks for it on
    // waking and reports an error without one, as the last case shows.
    object->SetActive(false);
    object->AddComponent<MOTA_Caliper>()->wheelCollider = wheel;
    object->SetActive(true);
    Transform* pivot = object->transform()->parent();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->gameObject()->name, "Pivot_Caliper");
    EXPECT_EQ(pivot->parent(), wheel->transform());
    object->GetComponent<MOTA_Caliper>()->LateUpdate();
    // The pivot takes the model's height of -0.2 and adds half the 0.3 suspension distance, giving
    // -0.05.
    EXPECT_NEAR(pivot->localPosition().y, -0.2f + 0.15f, 1e-5f);
    // Caster and camber enter with their signs reversed, 5 as -5 and -2 as 2; the steer angle of
    // 10 is kept.
    EXPECT_LT(Quaternion::Angle(pivot->localRotation(), Quaternion::Euler(-5.0f, 10.0f, 2.0f)),
              0.05f);

    GameObject* lonely = GameObject::Create("Lonely");
    lonely->AddComponent<MOTA_Caliper>();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "WheelCollider is not selected for this caliper named Lonely"));
}

class PoliceLightsTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        MOTA_CarController* car = MakeVehicle();
        lights = vehicle_test::AddPart<MOTA_PoliceLights>(car->transform(), "Police");
        red = GameObject::Create("Red")->AddComponent<Light>();
        blue = GameObject::Create("Blue")->AddComponent<Light>();
        // The empty slots, one after and one before a real light, must be skipped.
        lights->redLights = {red, nullptr};
        lights->blueLights = {nullptr, blue};
        lights->SetSiren(true);
    }
    MOTA_PoliceLights* lights = nullptr;
    Light* red = nullptr;
    Light* blue = nullptr;
};

TEST_F(PoliceLightsTest, RedStrobesInEvenSecondsAndBlueInOddOnes) {
    struct Case {
        float t, redBefore, blueBefore, red, blue;
    };
    // A world frame of 1/60 s moves a light 5/6 of the way.
    const Case cases[] = {{2.12f, 0.0f, 0.5f, 5.0f / 6.0f, 0.5f},
                          {3.16f, 1.0f, 0.0f, 1.0f / 6.0f, 5.0f / 6.0f},
                          {2.06f, 1.0f, 1.0f, 1.0f / 6.0f, 1.0f / 6.0f}};
    // Flash uses the delta time of the last frame, so one must have run first.
    world.Frame();
    for (const Case& c : cases) {
        red->intensity = c.redBefore;
        blue->intensity = c.blueBefore;
        lights->Flash(c.t);
        EXPECT_NEAR(red->intensity, c.red, 1e-4f) << c.t;
        EXPECT_NEAR(blue->intensity, c.blue, 1e-4f) << c.t;
    }
    lights->SetSiren(false);
    red->intensity = blue->intensity = 1.0f;
    // At 2.12 red would brighten with the siren on; with it off both lights fade.
    lights->Flash(2.12f);
    EXPECT_NEAR(red->intensity, 1.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(blue->intensity, 1.0f / 6.0f, 1e-4f);
}

}  // namespace
