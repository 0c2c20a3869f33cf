/*
 * Builds a set of touch controls with an input manager, then counts calls to the program's
 * replaced operator new while the controls are updated by hand, and expects the count to stay
 * still. Building the objects and running their first frames happen before the count is read, so
 * only steady per-frame work is measured. The counter is global to the test program, so the test
 * compares two readings and never relies on its absolute value.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "ControlsTestSupport.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "Motadrive/Scripts/Inputs/MOTA_MobileInputs.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Joystick.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SteeringWheelController.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The sanitizer build keeps its own allocator, which a replaced operator new would fight;
// allocation counts are only taken in the plain builds.
#if defined(__SANITIZE_ADDRESS__)
#define CONTROLS_COUNT_ALLOCATIONS 0
#else
#define CONTROLS_COUNT_ALLOCATIONS 1
#endif

#if CONTROLS_COUNT_ALLOCATIONS
// Counts every allocation of this test program; only the window below is asserted on.
void* operator new(std::size_t size) {
    // Atomic because operator new may be entered from several threads at once.
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // give a real pointer even for size 0.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The memory came from malloc above, so both delete forms must hand it back with free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

using namespace engine;
using controls_test::ControlsTest;

TEST_F(ControlsTest, TheControlsAllocateNothingPerFrame) {
    if (!CONTROLS_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted here";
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
    world.RunFrames(5);

    // Built before the count is read, because the vector's own storage is an allocation too.
    const std::vector<Behaviour*> parts = {manager, mobile, mobile->throttle.get(),
                                           mobile->steeringWheel.get(), stick};
    for (bool mobileMode : {false, true}) {
        settings->mobileControllerEnabled = mobileMode;
        for (Behaviour* part : parts) part->Update();  // settles the widgets' visibility
        const long before = allocations.load();
        // Five parts, two calls each, 50 rounds: 500 calls, and one allocation in any of them
        // fails the test. The parts are called directly, so allocations made by the rest of a
        // world frame stay out of the count.
        for (int i = 0; i < 50; ++i) {
            for (Behaviour* part : parts) part->Update();
            for (Behaviour* part : parts) part->LateUpdate();
        }
        EXPECT_EQ(allocations.load() - before, 0) << (mobileMode ? "mobile" : "keyboard");
    }
}

}  // namespace
