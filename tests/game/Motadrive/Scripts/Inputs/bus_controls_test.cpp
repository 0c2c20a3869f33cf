/*
 * Drives the city bus through keys and on-screen controls and checks what arrives at the vehicle:
 * pedals, steering, gears, engine and lights. Each test spawns the bus itself, so settings and a
 * canvas can be put in place first. Input is then held or tapped while the world runs, and the
 * checks read the bus's state once the physics has had time to respond. Speeds and angles are
 * compared with wide bounds, pedal inputs with exact values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../CityBusTestSupport.h"
#include "../ControlsTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "Motadrive/Scripts/Inputs/MOTA_MobileInputs.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SteeringWheelController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

using namespace engine;
using controls_test::ControlsTest;

namespace {

/// The authored city bus on a long flat road, driven by the player's controls.
class BusControlsTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The road takes the material of the first friction entry, so the list must not be empty
        // and the tyres meet a ground it knows.
        city_bus_test::LayRoad({400.0f, 1.0f, 4000.0f},
                               MOTA_GroundMaterials::Instance()->frictions[0].groundMaterial);
    }
    // Has to return void because it uses ASSERT. It is not part of SetUp, since the on-screen test
    // must change settings before the bus exists.
    void SpawnBus() {
        bus = city_bus_test::SpawnCityBus({0.0f, 0.6f, -1800.0f});
        ASSERT_NE(bus, nullptr);
        // The bus's lamps come with its lights; their switches are what the controls change.
        if (!bus->Lights())
            GameObject::Create("MOTA_Lights", bus->transform())->AddComponent<MOTA_Lights>();
        world.RunFor(1.5f);  // settles on its springs; the behaviour preset is applied
        ASSERT_NE(bus->Lights(), nullptr);
    }
    // The key is still down on return. Tests build on this to steer with the throttle held, and
    // must call KeyUp themselves.
    void Hold(KeyCode key, float seconds) {
        input.KeyDown(key);
        world.RunFor(seconds);
    }
    // In degrees, and it wraps at a full turn, so two headings cannot simply be subtracted.
    float Heading() const { return bus->transform()->eulerAngles().y; }

    MOTA_CarController* bus = nullptr;
};

TEST_F(BusControlsTest, KeysDriveSteerAndBrakeTheBus) {
    SpawnBus();
    Hold(KeyCode::W, 8.0f);
    EXPECT_FLOAT_EQ(bus->throttleInput_P, 1.0f);
    const float cruising = bus->speed;
    EXPECT_GT(cruising, 15.0f);

    const float heading = Heading();
    Hold(KeyCode::D, 1.5f);
    EXPECT_GT(bus->steerInput_P, 0.0f);
    EXPECT_GT(bus->steerAngle, 2.0f);
    // The remainder brings the difference into -180 to 180: going from 359 to 3 gives -356, which
    // becomes 4, a small turn to the right.
    EXPECT_GT(std::remainder(Heading() - heading, 360.0f), 1.0f) << "turns right";
    // Released before the opposite key goes down, so the two never act together.
    input.KeyUp(KeyCode::D);
    Hold(KeyCode::A, 1.5f);
    EXPECT_LT(bus->steerInput_P, 0.0f);
    EXPECT_LT(bus->steerAngle, -2.0f);
    input.KeyUp(KeyCode::A);

    input.KeyUp(KeyCode::W);
    const float before = bus->speed;
    Hold(KeyCode::S, 1.5f);
    EXPECT_FLOAT_EQ(bus->brakeInput_P, 1.0f);
    EXPECT_LT(bus->speed, before - 5.0f);
    // The tank and the damage part each report once that no gameplay HUD is there.
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(BusControlsTest, KeysShiftGearsUpAndDown) {
    SpawnBus();
    // With a manual gearbox the gear changes can be put down to the keys alone.
    bus->Gearbox()->transmissionType = MOTA_Gearbox::TransmissionType::Manual;
    ASSERT_EQ(bus->currentGear, 0);
    Tap(KeyCode::LeftShift);
    // Gives the shift time to finish before the next tap. Gears count from 0, so two taps up reach
    // 2 and two taps down lead back to 0.
    world.RunFor(1.0f);
    EXPECT_EQ(bus->currentGear, 1);
    Tap(KeyCode::LeftShift);
    world.RunFor(1.0f);
    EXPECT_EQ(bus->currentGear, 2);
    Tap(KeyCode::LeftControl);
    world.RunFor(1.0f);
    EXPECT_EQ(bus->currentGear, 1);
    Tap(KeyCode::LeftControl);
    world.RunFor(1.0f);
    EXPECT_EQ(bus->currentGear, 0);
    EXPECT_FALSE(bus->reversingNow);
}

TEST_F(BusControlsTest, TheStartKeyStartsTheEngineAfterOneSecond) {
    SpawnBus();
    // The spawned bus has to be stopped first; on a running engine the same key would switch it
    // off.
    bus->KillEngine();
    world.Frame();
    ASSERT_FALSE(bus->engineRunning);
    Tap(KeyCode::I);
    EXPECT_TRUE(bus->engineStarting);
    // The two runs enclose the one-second mark: still off after about 0.8 seconds, running after
    // about 1.1.
    world.RunFor(0.8f);
    EXPECT_FALSE(bus->engineRunning);
    world.RunFor(0.3f);
    EXPECT_TRUE(bus->engineRunning);
    EXPECT_FALSE(bus->engineStarting);

    // Unlike the start, the stop has no delay, so it is checked straight after the tap.
    Tap(KeyCode::I);  // a second press kills the running engine
    EXPECT_FALSE(bus->engineRunning);
}

TEST_F(BusControlsTest, KeysSwitchTheLights) {
    SpawnBus();
    Tap(KeyCode::L);
    Tap(KeyCode::K);
    EXPECT_TRUE(bus->lowBeamLights);
    EXPECT_TRUE(bus->highBeamLights);
    Tap(KeyCode::Q);
    EXPECT_TRUE(bus->indicatorsLeftLights);
    // The indicator modes exclude each other: right switches left off, and the hazard lights then
    // switch right off.
    Tap(KeyCode::E);
    EXPECT_TRUE(bus->indicatorsRightLights);
    EXPECT_FALSE(bus->indicatorsLeftLights);
    Tap(KeyCode::Z);
    EXPECT_TRUE(bus->indicatorsAllLights);
    EXPECT_FALSE(bus->indicatorsRightLights);
    // The same key pressed again switches the low beam off, so it toggles rather than sets.
    Tap(KeyCode::L);
    EXPECT_FALSE(bus->lowBeamLights);
}

TEST_F(BusControlsTest, OnScreenPedalsAndTheSteeringWheelDriveTheBus) {
    // Set before the bus is spawned, so the bus meets the mobile controls from its first frame.
    settings->mobileControllerEnabled = true;
    settings->mobileController = MOTA_Settings::MobileController::SteeringWheel;
    GameObject* canvas = MakeCanvas("Mobile Canvas")->gameObject();
    // Makes a 120 by 120 pedal at an offset from the canvas centre. The finger positions further
    // down repeat these offsets, so both must be changed together.
    auto pedal = [&](const char* name, Vector2 offset) {
        Image* image = MakeImage(name, canvas->transform(), offset, {120, 120});
        image->gameObject()->AddComponent<Button>();
        return image->gameObject()->AddComponent<MOTA_UIController>();
    };
    MOTA_UIController* throttle = pedal("Throttle", {400.0f, -150.0f});
    MOTA_UIController* brake = pedal("Brake", {250.0f, -150.0f});
    Image* wheelImage =
        MakeImage("Steering Wheel", canvas->transform(), {-300.0f, -100.0f}, {200, 200});
    wheelImage->gameObject()->AddComponent<CanvasGroup>();
    auto* wheel = wheelImage->gameObject()->AddComponent<MOTA_UI_SteeringWheelController>();
    auto* mobile = GameObject::Create("Mobile Inputs")->AddComponent<MOTA_MobileInputs>();
    mobile->mobileCanvas = canvas;
    mobile->throttle = throttle;
    mobile->brake = brake;
    mobile->steeringWheel = wheel;
    SpawnBus();
    testing_support::UiTestDriver finger{world, 0};

    const Vector2 throttleAt = kCentre + Vector2{400.0f, -150.0f};
    // Pressing again each frame keeps the finger down. 480 frames are eight seconds at sixty a
    // second, as long as the key test holds its throttle.
    for (int frame = 0; frame < 60 * 8; ++frame) finger.Press(throttleAt);
    EXPECT_FLOAT_EQ(bus->throttleInput_P, 1.0f);
    EXPECT_GT(bus->speed, 15.0f);
    finger.Release();

    // A quarter turn of the wheel, held.
    const Vector2 wheelCentre = kCentre + Vector2{-300.0f, -100.0f};
    // Grips the wheel at its top, 90 units from the centre and so just inside the image, which
    // reaches 100.
    finger.Press(wheelCentre + Vector2{0.0f, 90.0f});
    for (float degrees = 10.0f; degrees <= 90.0f; degrees += 10.0f) {
        const float r = degrees * 3.14159265f / 180.0f;
        // Sine for x and cosine for y put zero degrees at the top and run clockwise: 90 degrees
        // ends at (90, 0), the right-hand edge. Nine steps of ten degrees make it a drag and not a
        // jump.
        finger.Press(wheelCentre + Vector2{std::sin(r), std::cos(r)} * 90.0f);
    }
    for (int frame = 0; frame < 60; ++frame) finger.Press(finger.position());
    // A quarter turn gives about a third, which fits a full lock of roughly 270 degrees: 90 / 270
    // = 0.33.
    EXPECT_NEAR(wheel->input, 0.33f, 0.01f);
    EXPECT_GT(bus->steerInput_P, 0.0f);
    EXPECT_GT(bus->steerAngle, 1.0f);
    finger.Release();
    world.RunFor(1.0f);
    // Letting go is enough to bring the wheel back to its centre within the second.
    EXPECT_FLOAT_EQ(wheel->input, 0.0f);
    EXPECT_NEAR(bus->steerInput_P, 0.0f, 0.01f);  // what is left is counter-steer

    const float before = bus->speed;
    const Vector2 brakeAt = kCentre + Vector2{250.0f, -150.0f};
    // 90 frames are one and a half seconds at sixty a second, the same braking time as in the key
    // test.
    for (int frame = 0; frame < 90; ++frame) finger.Press(brakeAt);
    EXPECT_FLOAT_EQ(bus->brakeInput_P, 1.0f);
    EXPECT_LT(bus->speed, before - 5.0f);
    // The tank and the damage part each report once that no gameplay HUD is there.
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(BusControlsTest, WithoutControlTheBusHoldsItsBrakesAndIgnoresTheDriver) {
    SpawnBus();
    bus->canControl = false;
    // W is never released in this test, so the last part can show the pedal returning without a
    // new key press.
    Hold(KeyCode::W, 3.0f);
    Tap(KeyCode::L);
    EXPECT_FLOAT_EQ(bus->throttleInput_P, 0.0f);
    EXPECT_FLOAT_EQ(bus->brakeInput_P, 1.0f);
    EXPECT_FLOAT_EQ(bus->handbrakeInput_P, 1.0f);
    EXPECT_LT(std::fabs(bus->speed), 1.0f);
    EXPECT_FALSE(bus->lowBeamLights);

    // With this off the brake pedal input drops to zero while the handbrake stays on, so the two
    // are governed separately.
    bus->Inputs()->applyBrakeOnDisable = false;
    world.Frame();
    EXPECT_FLOAT_EQ(bus->brakeInput_P, 0.0f);
    EXPECT_FLOAT_EQ(bus->handbrakeInput_P, 1.0f);

    // Given back, the driver's held pedal reaches the bus again.
    bus->canControl = true;
    world.RunFor(3.0f);
    EXPECT_FLOAT_EQ(bus->throttleInput_P, 1.0f);
    EXPECT_GT(bus->speed, 3.0f);
}

}  // namespace
