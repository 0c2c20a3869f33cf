/*
 * Builds the vehicle canvas and the player camera over a bare vehicle, then clicks, drags and
 * presses keys to check that the interface and the vehicle drive each other. The vehicle is
 * registered as the player only once all objects are awake, and from then on the dashboard,
 * gearbox dropdown and camera are expected to follow it. Other tests rebind a key and put it back,
 * orbit the camera by dragging, and read the telemetry overlay.
 */
#include <gtest/gtest.h>

#include "../../game/Motadrive/Scripts/ControlsTestSupport.h"
#include "UiTestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputActionAsset.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prefabs/PlayerCamera.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_Telemetry.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInput.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

using namespace engine;
using controls_test::ControlsTest;

namespace {

/// The vehicle canvas and the player camera as a scene places them, over a player vehicle
/// with a manual gearbox, driven by clicks.
class VehicleCanvasTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        {
            BuildScope scope;
            MOTA_SceneManager::Instance();
            canvas = scenes::BuildVehicleCanvas();
            camera = scenes::BuildPlayerCamera();
            GameObject* root = GameObject::Create("Bus");
            // A kinematic body is not moved by gravity or forces, so the vehicle stays put
            // although the fixture builds no ground.
            root->AddComponent<Rigidbody>()->SetIsKinematic(true);
            vehicle = root->AddComponent<MOTA_CarController>();
            gearbox =
                GameObject::Create("Gearbox", root->transform())->AddComponent<MOTA_Gearbox>();
            gearbox->transmissionType = MOTA_TransmissionType::Manual;
        }
        world.Frame();
        // Registration comes a frame after the scope closes, when canvas, camera and vehicle are
        // awake; the next frame lets them take up the new player before a test begins.
        MOTA_SceneManager::Instance()->RegisterPlayer(vehicle);
        world.Frame();
    }
    // Accepts any component on a UI object and clicks its rectangle. The extra frame lets the
    // effects show before the caller checks them.
    void Click(Component* target) {
        pointer.Click(dynamic_cast<RectTransform*>(target->transform()));
        world.Frame();
    }

    testing_support::UiTestDriver pointer{world};
    scenes::VehicleCanvas canvas;
    MOTA_Camera* camera = nullptr;
    MOTA_CarController* vehicle = nullptr;
    MOTA_Gearbox* gearbox = nullptr;
};

TEST_F(VehicleCanvasTest, DashboardShowsTheVehicleAndTheGearButtonsOfItsGearbox) {
    vehicle->engineRPM = 3000.0f;
    world.Frame();
    EXPECT_EQ(canvas.manager->RPMText->text(), "3000");
    // The gearbox is manual, so the shift-up button shows and the `dnrp` control stays hidden.
    EXPECT_TRUE(canvas.manager->gearUp->activeInHierarchy());
    EXPECT_FALSE(canvas.manager->dnrp->activeInHierarchy());
    EXPECT_EQ(MOTA_SceneManager::Instance()->activePlayerCamera.get(), camera);
    EXPECT_EQ(camera->cameraTarget.playerVehicle.get(), vehicle);
}

TEST_F(VehicleCanvasTest, OptionsButtonOpensThePanelWhoseTransmissionPickChangesTheGearbox) {
    Click(canvas.optionsButton);
    ASSERT_TRUE(canvas.manager->settings->activeInHierarchy());
    EXPECT_EQ(canvas.gearbox->value(), 2);  // manual is the third entry
    Click(canvas.gearbox);
    ASSERT_TRUE(canvas.gearbox->IsExpanded());
    ASSERT_EQ(canvas.gearbox->items().size(), 3u);
    // Entry 0 selects automatic, as entry 2 stood for manual above. The items are read only after
    // the list has been found expanded.
    Click(canvas.gearbox->items()[0]->transform());
    EXPECT_EQ(gearbox->transmissionType, MOTA_TransmissionType::Automatic);
    Click(canvas.optionsButton);
    EXPECT_FALSE(canvas.manager->settings->activeInHierarchy());
}

TEST_F(VehicleCanvasTest, RebindPanelRebindsAKeyByClickAndPress) {
    Click(canvas.optionsButton);
    Click(canvas.rebindInputsButton);
    ASSERT_TRUE(canvas.manager->rebindInputs->activeInHierarchy());
    ASSERT_FALSE(canvas.rebinds.empty());
    MOTA_UI_RebindInput* throttle = canvas.rebinds.front();
    EXPECT_EQ(throttle->m_ActionLabel->text(), "Throttle");
    Click(canvas.rebindButtons.front());
    ASSERT_NE(throttle->ongoingRebind(), nullptr);
    // The rebind started by the click is still waiting, so this key press becomes the new binding:
    // the path is `<Keyboard>/k` and the label shows just "K".
    Tap(KeyCode::K);
    EXPECT_EQ(throttle->m_Action->bindings()[0].effectivePath(), "<Keyboard>/k");
    EXPECT_EQ(throttle->m_BindingText->text(), "K");
    Click(canvas.resetAllButton);
    // The throttle's default key is W, so a reset must bring that path back, not leave the binding
    // empty.
    EXPECT_EQ(throttle->m_Action->bindings()[0].effectivePath(), "<Keyboard>/w");
    Click(canvas.rebindBack);
    EXPECT_FALSE(canvas.manager->rebindInputs->activeInHierarchy());
}

TEST_F(VehicleCanvasTest, DraggingTheScreenOrbitsThePlayerCamera) {
    // The pointer moves 200 units to the right at constant height, which must give a positive
    // horizontal orbit. Releasing it must also end the hold.
    pointer.Drag({500.0f, 320.0f}, {700.0f, 320.0f});
    world.Frame();
    EXPECT_GT(camera->orbitX, 0.0f);
    EXPECT_FALSE(camera->orbitHolding);
}

TEST_F(VehicleCanvasTest, TelemetryOverlayWritesItsLines) {
    MOTA_Telemetry* telemetry = nullptr;
    {
        BuildScope scope;
        telemetry = scenes::BuildTelemetryOverlay();
    }
    // The overlay wakes when the scope above closes and needs this frame to write its text.
    world.Frame();
    ASSERT_EQ(telemetry->wheelInfos.size(), 4u);
    EXPECT_EQ(telemetry->gear->text(), "Gear: 1");
}

}  // namespace
