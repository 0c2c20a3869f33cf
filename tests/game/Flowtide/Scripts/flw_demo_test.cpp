/*
 * Drives the demo panel the way its buttons, sliders and toggles would and reads the effect on the
 * camera, the spawner, the cars and the clock. Panel() sets up the scene in the order the panel
 * relies on, and the tests then call its handlers directly. What the panel displays is checked
 * after running frames, while settings are checked right after the call.
 */
#include <gtest/gtest.h>

#include "TrafficTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "Flowtide/Scripts/FLW_Demo.h"
#include "Flowtide/Scripts/FLW_DemoCamera.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

namespace {

using engine::GameObject;
using traffic_test::WaypointOf;

class DemoTest : public traffic_test::TrafficTest {
  protected:
    // The camera and spawner must exist before the panel is created, since the tests never assign
    // them to it: the panel has to find them itself.
    FLW_Demo* Panel() {
        BuildNetwork();
        camera = GameObject::Create("Demo Camera")->AddComponent<FLW_DemoCamera>();
        spawner = GameObject::Create("Spawner")->AddComponent<FLW_TrafficSpawner>();
        world.Frame();  // the spawner announces itself when it starts
        return GameObject::Create("Panel")->AddComponent<FLW_Demo>();
    }

    // The range is set before the value, so the value is never held against whatever range a new
    // slider starts with.
    engine::Slider* MakeSlider(float min, float max, float value) {
        auto* slider = GameObject::Create("Slider")->AddComponent<engine::Slider>();
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        slider->SetValue(value);
        return slider;
    }

    FLW_DemoCamera* camera = nullptr;
    FLW_TrafficSpawner* spawner = nullptr;
};

TEST_F(DemoTest, FollowsACarAndShowsItsPedalsAndTheCount) {
    FLW_Demo* panel = Panel();
    EXPECT_EQ(panel->demoCamera.get(), camera);
    panel->trafficCounter = GameObject::Create("Counter")->AddComponent<engine::Text>();
    panel->throttle = MakeSlider(0, 1, 0);
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 0, 3));
    world.RunFor(1.0f);
    EXPECT_EQ(panel->carController.get(), car);
    // A camera does not pick a car by itself unless pickRandomVehicleOnStart is set, so this
    // target must have come from the panel.
    EXPECT_EQ(camera->targetVehicle.get(), car->transform());
    EXPECT_EQ(panel->trafficCounter->text(), "Vehicles: 1");
    EXPECT_FLOAT_EQ(panel->throttle->value(), car->throttleInput);
    // With one car followed there is nothing to switch to.
    panel->Change();
    EXPECT_EQ(panel->carController.get(), car);
    FLW_CarController* other = PlaceCar(WaypointOf(manager, 0, 12));
    // With two cars on the road, the one not being followed is the only choice, which makes the
    // random switch predictable.
    panel->Change();
    EXPECT_EQ(panel->carController.get(), other);
    world.Frame();
    EXPECT_EQ(panel->trafficCounter->text(), "Vehicles: 2");
}

TEST_F(DemoTest, SlidersAndTogglesSetTheSpawnerAndTheClock) {
    FLW_Demo* panel = Panel();
    panel->stressButton = GameObject::Create("Stress");
    panel->SetStressTest();
    EXPECT_EQ(spawner->maximumActiveVehicles, 200);
    // A second press switches the stress test off again and brings the limit down from 200 to 20.
    panel->SetStressTest();
    EXPECT_EQ(spawner->maximumActiveVehicles, 20);
    // Slider values are cut to whole numbers, not rounded: 150.7 gives 150 here, and 12.9 gives 12
    // below.
    panel->SetRadius(MakeSlider(0, 500, 150.7f));
    EXPECT_FLOAT_EQ(spawner->radius, 150.0f);
    panel->SetIntensity(MakeSlider(0, 50, 50));
    EXPECT_EQ(spawner->maximumActiveVehicles, 50);
    EXPECT_TRUE(panel->stressButton->activeSelf());
    panel->SetIntensity(MakeSlider(0, 50, 12.9f));
    EXPECT_EQ(spawner->maximumActiveVehicles, 12);
    EXPECT_FALSE(panel->stressButton->activeSelf());
    auto* toggle = GameObject::Create("Toggle")->AddComponent<engine::Toggle>();
    panel->SetSpawnBehindCamera(toggle);
    panel->SetDisableBehindCamera(toggle);
    EXPECT_TRUE(spawner->dontSpawnBehindCamera && spawner->disableVehiclesBehindCamera);
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 0, 3));
    toggle->SetIsOn(false);
    // The setting has to reach a car that is already on the road, not just those spawned later.
    panel->SetOptimization(toggle);
    EXPECT_FALSE(car->optimization);
    panel->SetTimescale(MakeSlider(0, 2, 0.5f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The time scale is global, so it is put back to keep later tests at normal speed.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DemoTest, WithoutACameraChangeSaysSoAndDoesNothing) {
    BuildNetwork();
    auto* panel = GameObject::Create("Panel")->AddComponent<FLW_Demo>();
    PlaceCar(WaypointOf(manager, 0, 3));
    // A car is available, but with no camera to point at it Change logs one error and leaves
    // carController empty.
    panel->Change();
    EXPECT_FALSE(panel->carController);
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
