/*
 * Builds the whole gameplay scene and checks how its parts work together: the camera and the
 * listener on it, the vehicle canvas under the HUD, the panels that block clicks, and the
 * telemetry overlay. Each test picks a bus through Load, then drives the scene with simulated
 * clicks and drags or by switching objects, running frames where the scene has to follow.
 */
#include <gtest/gtest.h>

#include "../WholeSceneTest.h"
#include "UiTestDriver.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/GameplayScene.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_Telemetry.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Scripts/UIScripts/UIManager.h"
#include "_Template/Scripts/GamePlayManager.h"

using namespace engine;

namespace {

/// The whole gameplay scene as scene 2 loads it, on a 1280 × 720 screen, without traffic.
class GameplaySceneTest : public gameplay_test::WholeSceneTest {
  protected:
    void Load(int selectedCar) {
        // The choice goes into the profile before the build, because the scene takes its starting
        // bus from there.
        profile->SetSelectedCar(selectedCar);
        BuildScene();
    }
    // The index is not checked, so it must lie within route.buses.
    MOTA_CarController* Bus(int index) const {
        return route.buses[static_cast<size_t>(index)]->GetComponent<MOTA_CarController>();
    }
    /// The cameras that draw the scene as the main one.
    int MainCameras() const {
        // A camera counts only if it has the tag and is active and enabled; a tagged camera that
        // is switched off draws nothing.
        int count = 0;
        for (Camera* camera : Camera::allCameras())
            if (camera->gameObject()->CompareTag("MainCamera") && camera->isActiveAndEnabled())
                ++count;
        return count;
    }

    testing_support::UiTestDriver pointer{world};
};

TEST_F(GameplaySceneTest, OneMainCameraFollowsTheSelectedBusAndTheBusTheFlowSwitchesTo) {
    Load(1);
    MOTA_Camera* camera = route.camera;
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(MainCameras(), 1);
    EXPECT_EQ(Camera::main(), camera->actualCamera.get());
    EXPECT_EQ(camera->cameraTarget.playerVehicle.get(), Bus(1));
    world.RunFor(3.0f);  // the auto focus fits the chase to the bus's size
    const Transform* bus = Bus(1)->transform();
    const Vector3 back = bus->position() - camera->transform()->position();
    // The vector runs from the camera to the bus, so its part along the bus's heading is positive
    // when the camera is behind. A camera 14 m back gives 14 and passes; one in front gives a
    // negative value.
    EXPECT_GT(Vector3::Dot(back, bus->forward()), 10.0f) << "behind a 12 m bus";
    EXPECT_GT(camera->transform()->position().y, bus->position().y + 2.0f);

    // The level flow puts another bus on the road: the camera goes with it.
    route.buses[1]->gameObject()->SetActive(false);
    // The old bus is switched off before the new one comes on, so two are never active together.
    // The camera gets one frame to follow.
    route.buses[3]->gameObject()->SetActive(true);
    world.Frame();
    EXPECT_EQ(camera->cameraTarget.playerVehicle.get(), Bus(3));
    EXPECT_EQ(MainCameras(), 1);
}

TEST_F(GameplaySceneTest, ThePlayerHearsFromTheCameraTheyLookThrough) {
    Load(1);
    world.Frame();
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const AudioListener* listener = world.System<AudioSystem>().activeListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject(), camera->gameObject());
    EXPECT_EQ(Object::FindObjectsOfType<AudioListener>().size(), 1u);
}

TEST_F(GameplaySceneTest, TheVehicleCanvasLiesBeneathTheHudAndSwitchesItsPedals) {
    Load(0);
    const scenes::VehicleCanvas& canvas = route.vehicleCanvas;
    ASSERT_NE(canvas.manager, nullptr);
    EXPECT_EQ(MOTA_UIManager::Instance(), canvas.manager);
    EXPECT_EQ(MOTA_SceneManager::Instance()->activePlayerCanvas.get(), canvas.manager);
    // The lower order draws the vehicle canvas beneath the HUD and lets the HUD have the first
    // claim on a click.
    EXPECT_LT(canvas.canvas->sortingOrder(),
              hud->gameObject()->GetComponent<Canvas>()->sortingOrder());
    // One set of pedals: the HUD's, which the vehicle canvas shows and hides.
    EXPECT_EQ(canvas.manager->mobileControllers.get(),
              route.hud.throttle->transform()->parent()->gameObject());
    EXPECT_EQ(canvas.manager->customization->transform()->parent(), canvas.canvas->transform());

    // The mission panel covers the HUD and would swallow the clicks below, so it has to be
    // dismissed first.
    pointer.Click(route.hud.missionOk->rectTransform());
    ASSERT_FALSE(hud->MissionStatement->activeSelf());
    // The HUD takes its own clicks above the screen-wide drag area...
    pointer.Click(route.hud.ignition->rectTransform());
    EXPECT_TRUE(Bus(0)->engineRunning);
    // ...and a drag over the open road orbits the player camera.
    pointer.Drag({400.0f, 330.0f}, {600.0f, 330.0f});
    // The drag went 200 pixels to the right at a constant height, hence a check on orbitX alone.
    EXPECT_GT(route.camera->orbitX, 0.0f);
    // The view button cycles the camera.
    pointer.Click(canvas.changeCameraButton->rectTransform());
    world.Frame();
    EXPECT_NE(route.camera->cameraMode, MOTA_Camera::CameraMode::TPS);
}

TEST_F(GameplaySceneTest, TheHudsPanelsCoverTheLevelsOwnButtons) {
    Load(0);
    GamePlayManager* flow = GamePlayManager::Instance();
    ASSERT_NE(flow, nullptr);
    GameObject* giveUp = GameObject::Find("Give UpButton");
    ASSERT_NE(giveUp, nullptr);
    // The panels are listed as pointers to members, so one loop can fetch each from the HUD at
    // hand.
    for (Ref<GameObject> UIManager::*panel : {&UIManager::MissionStatement, &UIManager::PausePanel,
                                              &UIManager::WinPanel, &UIManager::FailPanel}) {
        GameObject* shown = (hud->*panel).get();
        ASSERT_NE(shown, nullptr);
        // The frame after this lets the UI take in the raised panel before the click lands on the
        // button's place. Each panel is lowered again at the end of its round so that the next one
        // is tried by itself.
        shown->SetActive(true);
        world.Frame();
        pointer.Click(giveUp->GetComponent<RectTransform>());
        world.Frame();
        EXPECT_EQ(flow->levelState(), GameState::Playing) << shown->name << " let a click through";
        shown->SetActive(false);
    }
    world.Frame();
    // The counter-check: the same click with all panels down must fail the level. Without it, the
    // loop would also pass with a dead button.
    pointer.Click(giveUp->GetComponent<RectTransform>());
    EXPECT_EQ(flow->levelState(), GameState::Fail) << "the button works with no panel up";
}

TEST_F(GameplaySceneTest, TelemetryOnPlacesTheOverlayOverThePlayerBus) {
    // The setting must be on while the scene is built. It is put back before any check, so a
    // failing ASSERT cannot leave it on.
    settings->useTelemetry = true;
    Load(2);
    settings->useTelemetry = false;
    world.Frame();
    auto* telemetry = Object::FindObjectOfType<MOTA_Telemetry>();
    ASSERT_NE(telemetry, nullptr);
    EXPECT_EQ(telemetry->carController.get(), Bus(2));
    EXPECT_EQ(telemetry->gear->text(), "Gear: 1");
    EXPECT_EQ(telemetry->controllable->text(), "Controllable: True");
}

}  // namespace
