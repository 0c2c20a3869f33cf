/*
 * Tests how pointer drags turn the cameras and how the cameras limit their own angles. A drag area
 * passes the pointer's movement to one camera: the active player camera in gameplay, an assigned
 * one in the main menu, or a showroom camera it finds itself. The drag handlers change the angles
 * at once, whereas limits and positions are applied by the camera during a world frame.
 */
#include <gtest/gtest.h>

#include "../Camera/CameraTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

#include "Motadrive/Scripts/Camera/MOTA_ShowroomCamera.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Drag.h"
#include "Motadrive/Scripts/UI/MOTA_UI_MobileDrag.h"
#include "Scripts/CustomCamera.h"

using namespace engine;
using camera_test::CameraTest;

namespace {

// Builds an event that carries only a movement, which is all these tests set for the handlers.
PointerEventData Drag(float x, float y) {
    PointerEventData data(nullptr);
    data.delta = {x, y};
    return data;
}

// The child with the Camera is created before the script is added to its parent, so it is already
// there when the script looks for it.
CustomCamera* MakeCustomCamera() {
    GameObject* rig = GameObject::Create("Showroom");
    GameObject::Create("Camera", rig->transform())->AddComponent<Camera>();
    return rig->AddComponent<CustomCamera>();
}

using DragTest = CameraTest;

TEST_F(DragTest, GameplayDragOrbitsThePlayerCameraAndHoldsItsOrbit) {
    ASSERT_EQ(MOTA_SceneManager::Instance()->activePlayerCamera.get(), rig);
    auto* area = GameObject::Create("Drag")->AddComponent<MOTA_UI_Drag>();
    rig->orbitXSpeed = 50.0f;
    rig->orbitYSpeed = 50.0f;
    PointerEventData data = Drag(100.0f, 50.0f);
    area->OnDrag(data);
    // The expected angles fit movement times speed divided by 1000: 100 * 50 / 1000 = 5 across,
    // and 50 * 50 / 1000 = 2.5 with the sign turned for the vertical axis.
    EXPECT_FLOAT_EQ(rig->orbitX, 5.0f);
    EXPECT_FLOAT_EQ(rig->orbitY, -2.5f);
    EXPECT_TRUE(rig->orbitHolding);
    area->OnEndDrag(data);
    EXPECT_FALSE(rig->orbitHolding);

    // Orbit only by the pointer axes: a drag holds the orbit but leaves the angles.
    rig->useOrbitOnlyHolding = false;
    area->OnDrag(data);
    // A second drag that counted would have brought the angle to 10.
    EXPECT_FLOAT_EQ(rig->orbitX, 5.0f);
    EXPECT_TRUE(rig->orbitHolding);
}

TEST_F(DragTest, MainMenuDragTurnsTheShowroomCameraOnly) {
    CustomCamera* showroom = MakeCustomCamera();
    auto* area = GameObject::Create("Drag")->AddComponent<MOTA_UI_Drag>();
    area->isMainMenu = true;
    area->myCamera = showroom;
    PointerEventData data = Drag(100.0f, 100.0f);
    area->OnDrag(data);
    EXPECT_FLOAT_EQ(showroom->orbitX, 5.0f);
    EXPECT_FLOAT_EQ(showroom->orbitY, -5.0f);
    // The player camera is still the scene's active one, so this shows that the menu flag keeps
    // the drag away from it.
    EXPECT_FLOAT_EQ(rig->orbitX, 0.0f);
    EXPECT_FALSE(rig->orbitHolding);

    area->myCamera = nullptr;  // unauthored: an error line, no use of nothing
    area->OnDrag(data);
    EXPECT_TRUE(log.Contains("MOTA_UI_Drag: the main menu's drag area has no camera"));
}

TEST_F(DragTest, MobileDragTurnsTheComponentsShowroomCamera) {
    GameObject* turntable = GameObject::Create("Turntable");
    turntable->SetActive(false);  // found while inactive too
    auto* showroom = turntable->AddComponent<MOTA_ShowroomCamera>();
    auto* area = GameObject::Create("MobileDrag")->AddComponent<MOTA_UI_MobileDrag>();
    // The test assigns no camera: the area has found it by now, so the turntable must exist before
    // the area is added.
    ASSERT_EQ(area->showroomCamera.get(), showroom);
    PointerEventData data = Drag(10.0f, 0.0f);
    area->OnDrag(data);
    EXPECT_FLOAT_EQ(showroom->orbitX, 2.0f);
}

TEST_F(DragTest, ShowroomPitchStaysInItsLimits) {
    GameObject* target = GameObject::Create("Target");
    auto* showroom = GameObject::Create("Turntable")->AddComponent<MOTA_ShowroomCamera>();
    showroom->target = target->transform();
    // Without smoothing the camera reaches its place within one frame, which the distance check
    // relies on.
    showroom->smooth = false;
    // Two values below the range, one inside and one above. -100 and 0 must be raised to at least
    // 5, and 500 lowered to at most 35, while the camera stays 8 units from the target at the
    // origin.
    for (float pitch : {-100.0f, 0.0f, 20.0f, 500.0f}) {
        showroom->orbitY = pitch;
        world.Frame();
        EXPECT_GE(showroom->orbitY, 5.0f);
        EXPECT_LE(showroom->orbitY, 35.0f);
        EXPECT_NEAR(Vector3::Distance(showroom->transform()->position(), Vector3::zero()), 8.0f,
                    1e-3f);
    }
    // Losing the target must make the camera log the fact and switch itself off.
    showroom->target = nullptr;
    world.Frame();
    EXPECT_FALSE(showroom->enabled());
    EXPECT_TRUE(log.Contains("Camera target not found!"));
}

TEST_F(DragTest, CustomCameraWrapsItsYawAndClampsItsPitch) {
    CustomCamera* showroom = MakeCustomCamera();
    GameObject* bus = GameObject::Create("Bus");
    showroom->AssignPlayerCar(bus);
    world.Frame();  // its start takes the bus once more and resets the orbit
    showroom->orbitX = 370.0f;
    showroom->orbitY = 100.0f;
    world.Frame();
    // A full turn is taken off, so 370 becomes 10, while the pitch is cut from 100 to its upper
    // limit of 80. The wrap keeps the sign, as -370 becomes -10 below and not 350.
    EXPECT_FLOAT_EQ(showroom->orbitX, 10.0f);
    EXPECT_FLOAT_EQ(showroom->orbitY, 80.0f);
    showroom->orbitX = -370.0f;
    world.Frame();
    EXPECT_FLOAT_EQ(showroom->orbitX, -10.0f);
    // From behind: with the default direction it stands on the bus's -z side.
    EXPECT_LT(showroom->transform()->position().z, 0.0f);
}

}  // namespace
