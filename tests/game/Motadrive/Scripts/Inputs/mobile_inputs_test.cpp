/*
 * Checks how the mobile inputs gather touch widgets, tilt and nitrous into one set of clamped
 * values per frame, and how they show or hide the widgets to suit the settings. The fixture builds
 * a canvas with one widget of each kind and switches the widget components off, so a test writes
 * their values directly and runs a frame. The gathering object then combines them into its own
 * fields, which are what the tests read.
 */
#include <gtest/gtest.h>

#include "../ControlsTestSupport.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"

#include "Motadrive/Scripts/Inputs/MOTA_MobileInputs.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Joystick.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SteeringWheelController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

using namespace engine;
using controls_test::ControlsTest;
using Mode = MOTA_Settings::MobileController;

namespace {

/// The driving canvas with every widget, gathered by a mobile-inputs object outside it.
/// Widget values are set by hand: each widget is switched off so only what the test writes
/// counts.
class MobileInputsTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        settings->mobileControllerEnabled = true;
        settings->mobileController = Mode::TouchScreen;
        canvas = MakeCanvas("Mobile Canvas")->gameObject();
        mobile = GameObject::Create("Mobile Inputs")->AddComponent<MOTA_MobileInputs>();
        mobile->mobileCanvas = canvas;
        mobile->throttle = Button("Throttle");
        mobile->brake = Button("Brake");
        mobile->left = Button("Left");
        mobile->right = Button("Right");
        mobile->ebrake = Button("Handbrake");
        mobile->nos = Button("Nos");
        Image* wheelImage = MakeImage("Wheel", canvas->transform(), {}, {200, 200});
        wheelImage->gameObject()->AddComponent<CanvasGroup>();
        wheel = wheelImage->gameObject()->AddComponent<MOTA_UI_SteeringWheelController>();
        wheel->SetEnabled(false);
        mobile->steeringWheel = wheel;
        stick = MakeImage("Joystick", canvas->transform(), {}, {200, 200})
                    ->gameObject()
                    ->AddComponent<MOTA_UI_Joystick>();
        stick->SetEnabled(false);
        mobile->joystick = stick;
    }
    // Builds a widget that is disabled but whose object stays active: its value remains as the
    // test wrote it, and its visibility is left to the mobile inputs.
    MOTA_UIController* Button(const char* name) {
        auto* button = MakeImage(name, canvas->transform(), {}, {50, 50})
                           ->gameObject()
                           ->AddComponent<MOTA_UIController>();
        button->SetEnabled(false);
        return button;
    }

    GameObject* canvas = nullptr;
    MOTA_MobileInputs* mobile = nullptr;
    MOTA_UI_SteeringWheelController* wheel = nullptr;
    MOTA_UI_Joystick* stick = nullptr;
};

TEST_F(MobileInputsTest, TheControllerModeShowsItsSteeringWidgets) {
    struct Case {
        Mode mode;
        bool wheel, joystick, buttons;
    };
    // At most one kind of steering widget shows at a time, and Gyro shows none because tilting
    // replaces them.
    const Case cases[] = {
        {Mode::TouchScreen, false, false, true},
        {Mode::Gyro, false, false, false},
        {Mode::SteeringWheel, true, false, false},
        {Mode::Joystick, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        settings->mobileController = c.mode;
        world.Frame();
        EXPECT_EQ(wheel->gameObject()->activeSelf(), c.wheel);
        EXPECT_EQ(stick->gameObject()->activeSelf(), c.joystick);
        EXPECT_EQ(mobile->left->gameObject()->activeSelf(), c.buttons);
        EXPECT_EQ(mobile->right->gameObject()->activeSelf(), c.buttons);
    }
}

// The mobile inputs sit outside the canvas they switch off. If they were inside it, hiding it
// would stop them too and they could not show it again.
TEST_F(MobileInputsTest, TheCanvasFollowsTheMobileSwitch) {
    settings->mobileControllerEnabled = false;
    world.Frame();
    EXPECT_FALSE(canvas->activeSelf());
    settings->mobileControllerEnabled = true;
    world.Frame();
    EXPECT_TRUE(canvas->activeSelf());
}

TEST_F(MobileInputsTest, PedalsAndButtonsAreGatheredAndClamped) {
    mobile->throttle->input = 0.5f;
    mobile->brake->input = 0.25f;
    mobile->ebrake->input = 1.0f;
    mobile->left->input = 0.25f;
    mobile->right->input = 1.0f;
    world.Frame();
    EXPECT_FLOAT_EQ(mobile->throttleInput, 0.5f);
    EXPECT_FLOAT_EQ(mobile->brakeInput, 0.25f);
    EXPECT_FLOAT_EQ(mobile->ebrakeInput, 1.0f);
    // Steering is right minus left: 1.0 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(mobile->steerInput, 0.75f);

    // Nitrous drives the throttle too, never past full.
    mobile->nos->input = 0.75f;
    world.Frame();
    EXPECT_FLOAT_EQ(mobile->nosInput, 0.75f);
    // The throttle button still gives 0.5, so the sum is 0.5 + 0.75 = 1.25, which is cut to 1.
    EXPECT_FLOAT_EQ(mobile->throttleInput, 1.0f);
}

TEST_F(MobileInputsTest, NitrousAloneDrivesTheThrottle) {
    mobile->nos->input = 0.4f;
    world.Frame();
    EXPECT_FLOAT_EQ(mobile->throttleInput, 0.4f);
}

TEST_F(MobileInputsTest, NothingBuildsUpFromFrameToFrame) {
    // Without a throttle button and without left and right buttons, each frame's values must
    // still be that frame's alone.
    mobile->throttle.reset();
    // Only the left button is dropped; steering still has to start from zero each frame when one
    // of the pair is missing.
    mobile->left.reset();
    settings->mobileController = Mode::SteeringWheel;
    mobile->nos->input = 0.25f;
    wheel->input = 0.3f;
    // Ten frames make any carry-over plain: added up, the throttle would reach 2.5 and be cut to 1
    // instead of staying at 0.25.
    world.RunFrames(10);
    EXPECT_FLOAT_EQ(mobile->throttleInput, 0.25f);
    EXPECT_FLOAT_EQ(mobile->steerInput, 0.3f);
}

TEST_F(MobileInputsTest, InWheelModeTheHiddenButtonsAddNothing) {
    settings->mobileController = Mode::SteeringWheel;
    // This frame applies wheel mode and hides the buttons. Only then are their components enabled,
    // so they are enabled on inactive objects.
    world.Frame();
    mobile->left->SetEnabled(true);
    mobile->right->SetEnabled(true);
    mobile->right->isPressing = true;  // hidden: its object is inactive, it does not run
    wheel->input = -0.5f;
    world.Frame();
    EXPECT_FLOAT_EQ(mobile->steerInput, -0.5f);
}

TEST_F(MobileInputsTest, JoystickModeSteersWithTheSticksHorizontal) {
    settings->mobileController = Mode::Joystick;
    stick->inputVector = {-0.6f, 0.9f};
    world.Frame();
    // Only the horizontal part counts; the 0.9 on the vertical axis must not leak into steering.
    EXPECT_FLOAT_EQ(mobile->steerInput, -0.6f);
}

TEST_F(MobileInputsTest, GyroModeSteersByTiltWhenThereIsAnAccelerometer) {
    settings->mobileController = Mode::Gyro;
    world.Frame();
    EXPECT_FLOAT_EQ(mobile->steerInput, 0.0f);  // no accelerometer: buttons only, and hidden

    input.ConnectAccelerometer();
    input.Accelerate({0.2f, 0.0f, -1.0f});
    world.RunFrames(2);
    EXPECT_TRUE(Input::accelerometerEnabled());
    // The tilt is multiplied by the sensitivity and then clamped. The two expectations here hold
    // together only for a sensitivity from about 1.12 to 5: below that, a tilt of 0.9 would not
    // reach the limit, and above it, a tilt of 0.2 would already be cut to 1.
    EXPECT_FLOAT_EQ(mobile->steerInput, 0.2f * settings->gyroSensitivity);
    input.Accelerate({-0.9f, 0.0f, -1.0f});
    world.Frame();
    EXPECT_FLOAT_EQ(mobile->steerInput, -1.0f);
}

TEST_F(MobileInputsTest, TheNitrousButtonShowsOnlyForAPlayerVehicleWithNitrous) {
    GameObject* root = GameObject::Create("Vehicle");
    root->AddComponent<Rigidbody>();
    auto* vehicle = root->AddComponent<MOTA_CarController>();
    GameObject* addons = GameObject::Create("Addons", root->transform());
    addons->AddComponent<MOTA_OtherAddons>();
    MOTA_SceneManager::Instance()->RegisterPlayer(vehicle);
    world.Frame();
    // The vehicle has its add-ons object but no nitrous under it yet, and that is enough to hide
    // the button.
    EXPECT_FALSE(mobile->nos->gameObject()->activeSelf());

    // Added after the player was registered, so the button has to follow the vehicle's present
    // equipment and not what it had at registration.
    GameObject::Create("Nos", addons->transform())->AddComponent<MOTA_Nos>();
    world.Frame();
    EXPECT_TRUE(mobile->nos->gameObject()->activeSelf());
}

TEST_F(MobileInputsTest, InstanceIsTheScenesOwnAndNeverCreated) {
    EXPECT_EQ(MOTA_MobileInputs::Instance(), mobile);
    Object::DestroyImmediate(mobile->gameObject());
    // Unlike the input manager's Instance, this one may return null, so callers have to check it.
    EXPECT_EQ(MOTA_MobileInputs::Instance(), nullptr);
    // Confirms that asking for the instance did not leave a new object behind.
    EXPECT_TRUE(Object::FindObjectsOfType<MOTA_MobileInputs>().empty());
}

}  // namespace
