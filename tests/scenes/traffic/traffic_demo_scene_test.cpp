/*
 * Loads the demo scene by name, lets ten seconds of world time pass, then checks that the vehicle
 * list, the followed car, the camera target and the panel's counter text agree with each other. It
 * then presses the panel's button to swap cars and closes by accounting for the logged errors.
 */
#include <gtest/gtest.h>

#include "GameScenes.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_Demo.h"
#include "Flowtide/Scripts/FLW_DemoCamera.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

namespace {

using TrafficDemoSceneTest = testing_support::WorldTest;

TEST_F(TrafficDemoSceneTest, TrafficFillsTheStreetsAndThePanelFollowsIt) {
    scenes::RegisterGameScenes();
    engine::SceneManager::LoadScene("FLW_Demo");
    world.RunFor(10.0f);
    FLW_SceneManager* manager = FLW_SceneManager::Instance();
    ASSERT_NE(manager->spawner.get(), nullptr);
    EXPECT_GE(manager->allVehicles.size(), 10u);
    auto* demo = engine::Object::FindObjectOfType<FLW_Demo>();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(demo->carController);
    EXPECT_EQ(demo->demoCamera->targetVehicle.get(), demo->carController->transform());
    // The text is compared with the live list rather than a fixed number, so the panel must have
    // refreshed since the list last changed.
    EXPECT_EQ(demo->trafficCounter->text(),
              "Vehicles: " + std::to_string(manager->allVehicles.size()));

    // The panel's "Next car" button moves the camera to another car.
    FLW_CarController* followed = demo->carController.get();
    engine::GameObject* next = engine::GameObject::Find("Next car");
    ASSERT_NE(next, nullptr);
    next->GetComponent<engine::Button>()->onClick.Invoke();
    // No frame runs between the press and this check, so the handler itself must switch cars; the
    // camera then gets one frame to come within 20 m.
    EXPECT_NE(demo->carController.get(), followed);
    world.Frame();
    EXPECT_LT(engine::Vector3::Distance(demo->demoCamera->transform()->position(),
                                        demo->carController->transform()->position()),
              20.0f);
    // The parked city bus has no gameplay HUD here; its tank and damage part say so once each.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "MOTA_FuelTank: there is no gameplay HUD; the fuel gauge skipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "MOTA_Damage: there is no gameplay HUD; the damage bar skipped"));
    // Together with the two messages above, a total of two rules out any other error in the run.
    EXPECT_EQ(log.Errors(), 2);
}

}  // namespace
