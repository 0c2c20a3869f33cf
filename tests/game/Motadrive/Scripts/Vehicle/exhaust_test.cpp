/*
 * Checks how an exhaust pipe turns the car's state into smoke and a flare. The car's speed and
 * throttle, or the camera's position, are set by hand, then the exhaust's Update is called and the
 * particle system or the flare brightness is read. The engine is marked as running throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../VehicleTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Exhaust.h"

using namespace engine;

namespace {

// The pipe carries the smoke and has the flare on a child object, and the main camera stands apart
// from the car so that tests can place it freely.
class ExhaustTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        car = MakeFloatingVehicle();
        vehicle_test::AddPart<MOTA_Engine>(car->transform(), "Engine")->engineRunning = true;
        GameObject* pipe = GameObject::Create("Pipe", car->transform());
        // The pipe stays inactive while it is put together, so the exhaust becomes active with its
        // smoke and flare already in place.
        pipe->SetActive(false);
        smoke = pipe->AddComponent<ParticleSystem>();
        GameObject::Create("Flare", pipe->transform())->AddComponent<LensFlare>();
        exhaust = pipe->AddComponent<MOTA_Exhaust>();
        pipe->SetActive(true);
        GameObject* eye = GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        world.Frame();
    }
    MOTA_CarController* car = nullptr;
    ParticleSystem* smoke = nullptr;
    MOTA_Exhaust* exhaust = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ExhaustTest, SmokeFollowsTheThrottleBelowTwentyKilometresAnHour) {
    struct Case {
        float speed, throttle;
        bool on;
        float rate, size;
    };
    const Case cases[] = {{10.0f, 0.5f, true, 10.0f, 2.0f},
                          {10.0f, 0.0f, true, 5.0f, 1.0f},
                          {25.0f, 0.5f, false, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        car->speed = c.speed;
        car->throttleInput_V = c.throttle;
        exhaust->Update();
        EXPECT_EQ(smoke->emission().enabled(), c.on) << c.speed;
        // With the emission off, the rate and size have no meaning, so the zeros in that row are
        // not compared.
        if (!c.on) continue;
        EXPECT_FLOAT_EQ(smoke->emission().rateOverTime(), c.rate);
        EXPECT_FLOAT_EQ(smoke->main().startSize(), c.size);
    }
}

TEST_F(ExhaustTest, TheFlareFadesWithAngleAndDistanceAndNeverGoesNegative) {
    // The pipe looks along +z from the origin.
    camera->transform()->SetPosition(
        {4.0f * std::sin(0.5235988f), 0.0f, 4.0f * std::cos(0.5235988f)});
    // 0.5235988 rad is 30 degrees, so the camera is 4 m from the pipe and 30 degrees off its axis.
    exhaust->Update();
    EXPECT_NEAR(exhaust->finalFlareBrightness, 0.3335f, 1e-3f);
    camera->transform()->SetPosition({0.0f, 0.0f, -4.0f});  // behind: 180 degrees
    exhaust->Update();
    EXPECT_FLOAT_EQ(exhaust->finalFlareBrightness, 0.0f);
    camera->transform()->SetPosition(exhaust->transform()->position());  // no distance
    exhaust->Update();
    // Brightness falls with distance, so a distance of zero is the edge case: an infinite or
    // undefined result would fail this comparison.
    EXPECT_FLOAT_EQ(exhaust->finalFlareBrightness, 0.0f);
}

}  // namespace
