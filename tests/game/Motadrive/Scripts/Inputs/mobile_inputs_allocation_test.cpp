/*
 * Builds a canvas with pedals, a steering wheel and a joystick, then counts heap allocations while
 * the input manager and these widgets update. The update methods are called directly, so only
 * their own work falls inside the measured span. Whatever may allocate once, such as building the
 * scene and the first frames, has to happen before the count is taken.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include <vector>

#include "../ControlsTestSupport.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "Motadrive/Scripts/Inputs/MOTA_MobileInputs.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Joystick.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SteeringWheelController.h"

namespace {

using namespace engine;
using controls_test::ControlsTest;

TEST_F(ControlsTest, TheControlsAllocateNothingPerFrame) {
    // Without a counting allocator the difference would be 0 whatever the code did, so the test
    // skips instead of passing emptily.
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    GameObject* canvas = MakeCanvas("Mobile Canvas")->gameObject();
    auto* mobile = GameObject::Create("Mobile Inputs")->AddComponent<MOTA_MobileInputs>();
    mobile->mobileCanvas = canvas;
    Image* pedal = MakeImage("Throttle", canvas->transform(), {}, {100, 100});
    pedal->gameObject()->AddComponent<Button>();
    mobile->throttle = pedal->gameObject()->AddComponent<MOTA_UIController>();
    mobile->nos = MakeImage("Nos", canvas->transform(), {0, 150}, {50, 50})
                      ->gameObject()
                      ->AddComponent<MOTA_UIController>();
    Image* wheel = MakeImage("Wheel", canvas->transform(), {-300, 0}, {200, 200});
    wheel->gameObject()->AddComponent<CanvasGroup>();
    mobile->steeringWheel = wheel->gameObject()->AddComponent<MOTA_UI_SteeringWheelController>();
    auto* stick = MakeImage("Joystick", canvas->transform(), {300, 0}, {200, 200})
                      ->gameObject()
                      ->AddComponent<MOTA_UI_Joystick>();
    stick->backgroundSprite = stick->GetComponent<RectTransform>();
    mobile->joystick = stick;
    MOTA_InputManager* manager = MOTA_InputManager::Instance();
    input.ConnectGamepad();
    input.KeyDown(KeyCode::W);
    input.KeyDown(KeyCode::A);
    // With keys held and a pad connected, these frames get first-time work out of the way before
    // anything is measured.
    world.RunFrames(5);

    // Filled before counting starts, because the vector itself allocates.
    const std::vector<Behaviour*> parts = {manager, mobile, mobile->throttle.get(),
                                           mobile->steeringWheel.get(), stick};
    for (bool mobileMode : {false, true}) {
        settings->mobileControllerEnabled = mobileMode;
        for (Behaviour* part : parts) part->Update();  // settles the widgets' visibility
        // Taken after the settling pass, since a change of mode may show or hide widgets once. The
        // 50 rounds that follow have to add nothing at all.
        const long before = testing_support::AllocationCount();
        for (int i = 0; i < 50; ++i) {
            for (Behaviour* part : parts) part->Update();
            for (Behaviour* part : parts) part->LateUpdate();
        }
        EXPECT_EQ(testing_support::AllocationCount() - before, 0)
            << (mobileMode ? "mobile" : "keyboard");
    }
}

}  // namespace
