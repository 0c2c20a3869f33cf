/*
 * Drives the garage's showroom camera through the real menus. OpenGarage builds the scene, clicks
 * through the daily reward and the mode choice, and only then looks up the camera, which Facing
 * reads from there on. The test then checks the view at rest, after a drag across the stage, and
 * after a click on a garage button that must not turn the camera.
 */
#include <string>

#include "MenuWorldTest.h"
#include "Scripts/CustomCamera.h"
#include "UiTestDriver.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "menus/MenusScene.h"

using namespace engine;

namespace {

/// The menus on a 1280 × 720 screen, walked to the garage by clicks.
class GaragePanelTest : public menu_test::MenuWorldTest {
  protected:
    // This must run first in a test, because camera stays null until the last click has opened the
    // garage.
    void OpenGarage() {
        world.System<UiSystem>().SetScreenSize({1280.0f, 720.0f});
        {
            BuildScope scope;
            scenes::BuildMenusScene();
        }
        world.Frame();
        for (const char* path : {"DailyReward/Day0/Claim", "DailyReward/Congratulations/Ok",
                                 "DailyReward/Back", "MainPanel/Play", "ModePanel/Bus Stops"})
            Click(path);
        camera = Object::FindObjectOfType<CustomCamera>();
        ASSERT_NE(camera, nullptr);
    }
    // Every click is followed by a frame, so the next path is looked up in the state that click
    // produced.
    void Click(const char* path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        pointer.Click(dynamic_cast<RectTransform*>(object->transform()));
        world.Frame();
    }
    /// How squarely the camera looks at the bus on show: 1 straight at it.
    float Facing() const {
        // Both vectors have unit length, so the dot product is the cosine of the angle between
        // them: 0.95 is about 18 degrees off centre.
        const Transform* eye = camera->thisCam->transform();
        const Vector3 bus = GameObject::Find("GarageStage/City Runner")->transform()->position();
        return Vector3::Dot(eye->forward(), (bus - eye->position()).normalized());
    }

    testing_support::UiTestDriver pointer{world};
    CustomCamera* camera = nullptr;
};

TEST_F(GaragePanelTest, TheShowroomCameraFramesTheBusAndADragOrbitsIt) {
    OpenGarage();
    world.RunFor(1.0f);
    EXPECT_EQ(Camera::main(), camera->thisCam.get());
    EXPECT_GT(Facing(), 0.95f);
    const Vector3 before = camera->transform()->position();

    pointer.Drag({640.0f, 480.0f}, {1040.0f, 480.0f});  // over the stage, clear of the buttons
    // The pointer travels 400 pixels to the right at a constant height, so an orbit that starts at
    // 0 turns by 0.05 per pixel.
    EXPECT_FLOAT_EQ(camera->orbitX, 20.0f);
    world.RunFor(1.0f);
    EXPECT_GT(Vector3::Distance(camera->transform()->position(), before), 3.0f);
    EXPECT_GT(Facing(), 0.95f);

    // The garage's buttons still take their clicks above the drag area.
    Click("GaragePanel/VehiclesPanel/Next");
    EXPECT_EQ(VehicleSelection::Instance->buyPrice->text(), "1500");
    EXPECT_FLOAT_EQ(camera->orbitX, 20.0f);
}

}  // namespace
