/*
 * Checks the text lines of the telemetry overlay against values written straight into the vehicle.
 * The overlay finds its vehicle through the scene manager and rewrites its lines on Update(),
 * which the tests call themselves. Wheel rows are matched to wheels by position, and the two
 * counts may differ in either direction.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_Telemetry.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

using namespace engine;
using vehicle_test::AddPart;
using vehicle_test::VehicleTest;

namespace {

class TelemetryTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        vehicle = MakeVehicle();
        MOTA_SceneManager::Instance()->activePlayerVehicle = vehicle;
        telemetry = GameObject::Create("Telemetry")->AddComponent<MOTA_Telemetry>();
        for (Ref<TextBase> MOTA_Telemetry::*field :
             {&MOTA_Telemetry::ABS, &MOTA_Telemetry::gear, &MOTA_Telemetry::physicalSpeed,
              &MOTA_Telemetry::controllable, &MOTA_Telemetry::throttle_P})
            telemetry->*field = Text();
        // Four rows, while the vehicle starts without axles, so a test can have fewer wheels than
        // rows.
        for (int i = 0; i < 4; ++i) {
            MOTA_Telemetry::WheelInfo row;
            row.wheelName = Text();
            row.Sideways_Wheel = Text();
            telemetry->wheelInfos.push_back(row);
        }
    }
    // Inside the class the name Text means this method, so the component type has to be written
    // engine::Text.
    TextBase* Text() { return GameObject::Create("Line")->AddComponent<engine::Text>(); }

    MOTA_CarController* vehicle = nullptr;
    MOTA_Telemetry* telemetry = nullptr;
};

TEST_F(TelemetryTest, LinesForGearsAidsSpeedAndInputs) {
    vehicle->speed = 42.4f;
    vehicle->throttleInput_P = 0.5f;
    struct Case {
        int direction, gear;
        bool shifting;
        const char* text;
    };
    // Reverse shows "R" whatever the gear number. Forward gears count from zero, so gear 0 reads
    // "1", and a running shift shows "N" even though gear 2 is set.
    for (const Case& c : {Case{-1, 0, false, "Gear: R"}, Case{1, 0, false, "Gear: 1"},
                          Case{1, 2, true, "Gear: N"}}) {
        vehicle->direction = c.direction;
        vehicle->currentGear = c.gear;
        vehicle->shiftingNow = c.shifting;
        // Called directly with no frame stepped, so the vehicle's own update cannot overwrite the
        // values just set.
        telemetry->Update();
        EXPECT_EQ(telemetry->gear->text(), c.text);
    }
    EXPECT_EQ(telemetry->ABS->text(), "ABS: Not Equipped");
    EXPECT_EQ(telemetry->physicalSpeed->text(), "Physical Speed: 42");
    EXPECT_EQ(telemetry->controllable->text(), "Controllable: True");
    EXPECT_EQ(telemetry->throttle_P->text(), "Player Throttle: 0.50");
}

TEST_F(TelemetryTest, FewerThanFourWheelsWriteTheRowsTheyHave) {
    auto* axles = AddPart<MOTA_Axles>(vehicle->transform(), "Axles");
    // The axle's wheels fill rows 0 and 1, left before right, and row 2 must stay empty. The slip
    // of 0.256 is shown with two decimals as 0.26.
    MOTA_Axle* axle = vehicle_test::AddAxle(axles, 1.0f);  // two wheels
    axle->leftWheelCollider->wheelSlipAmountSideways = 0.256f;
    world.Frame();
    telemetry->Update();
    EXPECT_EQ(telemetry->wheelInfos[0].wheelName->text(), "Name: Wheel_L");
    EXPECT_EQ(telemetry->wheelInfos[0].Sideways_Wheel->text(), "Slip_Sd: 0.26");
    EXPECT_EQ(telemetry->wheelInfos[1].wheelName->text(), "Name: Wheel_R");
    EXPECT_EQ(telemetry->wheelInfos[2].wheelName->text(), "");

    // Now there are two wheels for one row, so the overlay must stop at the end of the rows as
    // well as at the end of the wheels.
    telemetry->wheelInfos.resize(1);  // an overlay with fewer rows than wheels
    telemetry->Update();
    EXPECT_EQ(telemetry->wheelInfos[0].wheelName->text(), "Name: Wheel_L");
}

}  // namespace
