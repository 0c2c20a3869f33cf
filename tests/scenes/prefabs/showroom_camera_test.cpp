/*
 * Builds a bus, its showroom camera and a draggable menu canvas, then checks that the camera
 * starts behind the bus and that a pointer drag changes its orbit.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "UiTestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "prefabs/ShowroomCamera.h"
#include "ui/UiBuild.h"

#include "Scripts/CustomCamera.h"

using namespace engine;

namespace {

using ShowroomCameraTest = testing_support::WorldTest;

TEST_F(ShowroomCameraTest, DraggingTheMenuScreenOrbitsTheBusAndTheCameraFollowsIt) {
    CustomCamera* camera = nullptr;
    GameObject* bus = nullptr;
    {
        // The scope closes with this block, so building is over before the first frame runs.
        BuildScope scope;
        bus = GameObject::Create("Bus");
        camera = scenes::BuildShowroomCamera(bus);
        Canvas* canvas = scenes::ui::MakeCanvas("Menu", 0);
        scenes::BuildShowroomDragArea(canvas->transform(), camera);
    }
    testing_support::UiTestDriver pointer(world);
    world.RunFrames(2);
    // Behind the bus, 6 m back and raised.
    EXPECT_LT(camera->transform()->position().z, -5.0f);
    // 200 pixels to the right at constant height, so only the horizontal orbit is put to the test.
    pointer.Drag({400.0f, 300.0f}, {600.0f, 300.0f});
    EXPECT_GT(camera->orbitX, 0.0f);
}

}  // namespace
