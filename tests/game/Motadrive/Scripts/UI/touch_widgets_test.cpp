/*
 * Puts touch widgets on a test canvas, moves a simulated finger over them, and checks the values
 * they hold, the commands they raise and the images they switch. Pedals, the steering wheel and
 * the joystick turn touches into numbers; the gear slider and dashboard buttons turn them into
 * events, which the tests collect as strings. Dashboard images run the other way and follow the
 * player vehicle's state, refreshed when the button is enabled, by CheckImage and by the
 * vehicle-changed event. Many expected values rest on frames of a sixtieth of a second, with a
 * press or release by the finger taking one frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../ControlsTestSupport.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Motadrive/Scripts/UI/MOTA_UI_DashboardButton.h"
#include "Motadrive/Scripts/UI/MOTA_UI_DashboardSlider.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Joystick.h"
#include "Motadrive/Scripts/UI/MOTA_UI_SteeringWheelController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TruckTrailer.h"

using namespace engine;
using controls_test::ControlsTest;
using Strings = std::vector<std::string>;

namespace {

// The canvas and the finger are member initialisers, so they are made while the fixture is
// constructed, before any SetUp runs. A derived fixture can therefore use both in its own SetUp.
class TouchWidgetTest : public ControlsTest {
  protected:
    Canvas* canvas = MakeCanvas("Driving Canvas");
    testing_support::UiTestDriver finger{world, 0};
};

// --- pedal and steering buttons ---

TEST_F(TouchWidgetTest, APressedButtonRisesOverAFifthOfASecondAndFallsAsFast) {
    Image* image = MakeImage("Throttle", canvas->transform(), {}, {100, 100});
    image->gameObject()->AddComponent<Button>();
    auto* pedal = image->gameObject()->AddComponent<MOTA_UIController>();

    // A full rise takes 0.2 s, which is 12 frames, so 6 presses reach 0.5. The next 12 bring the
    // total to 18, more than needed, which also shows that the value stops at 1.
    for (int frame = 0; frame < 6; ++frame) finger.Press(kCentre);
    EXPECT_TRUE(pedal->isPressing);
    EXPECT_NEAR(pedal->input, 0.5f, 1e-4f);
    for (int frame = 0; frame < 12; ++frame) finger.Press(kCentre);
    EXPECT_FLOAT_EQ(pedal->input, 1.0f);

    finger.Release();
    EXPECT_FALSE(pedal->isPressing);
    // The release already used one frame of the fall, so five more make 6 of 12 and leave 0.5.
    // Seven further frames pass the end by one and show that the value stops at 0.
    world.RunFrames(5);
    EXPECT_NEAR(pedal->input, 0.5f, 1e-4f);
    world.RunFrames(7);
    EXPECT_FLOAT_EQ(pedal->input, 0.0f);
}

TEST_F(TouchWidgetTest, AButtonMadeNonInteractableDropsToZeroAtOnce) {
    Image* image = MakeImage("Brake", canvas->transform(), {}, {100, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    auto* pedal = image->gameObject()->AddComponent<MOTA_UIController>();
    // Fifteen frames are more than the 12 a full rise takes, so the pedal is at 1 before the
    // button is switched off.
    for (int frame = 0; frame < 15; ++frame) finger.Press(kCentre);
    ASSERT_FLOAT_EQ(pedal->input, 1.0f);

    button->SetInteractable(false);
    // The finger is still down, yet one frame is enough to reach 0. The normal fall would have
    // left the value near 0.92.
    finger.Press(kCentre);
    EXPECT_FLOAT_EQ(pedal->input, 0.0f);
    EXPECT_FALSE(pedal->isPressing);
}

TEST_F(TouchWidgetTest, HidingAButtonClearsItsValue) {
    Image* image = MakeImage("Left", canvas->transform(), {}, {100, 100});
    auto* pedal = image->gameObject()->AddComponent<MOTA_UIController>();
    for (int frame = 0; frame < 15; ++frame) finger.Press(kCentre);
    // No frame runs between hiding and checking, so the value must be cleared by the deactivation
    // itself and not by a later update.
    image->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(pedal->input, 0.0f);
    EXPECT_FALSE(pedal->isPressing);
}

// --- steering wheel ---

class SteeringWheelTest : public TouchWidgetTest {
  protected:
    // Both an Image and a CanvasGroup are added, because a wheel that lacks either one hides
    // itself.
    MOTA_UI_SteeringWheelController* MakeWheel() {
        Image* image = MakeImage("Steering Wheel", canvas->transform(), {}, {200, 200});
        image->gameObject()->AddComponent<CanvasGroup>();
        return image->gameObject()->AddComponent<MOTA_UI_SteeringWheelController>();
    }
    /// The point 100 px from the centre, `degrees` clockwise from straight up.
    static Vector2 OnRim(float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        // Sine goes to x and cosine to y, so 0 degrees points up and the angle grows clockwise:
        // OnRim(90) lies 100 px to the right of the centre.
        return kCentre + Vector2{std::sin(r), std::cos(r)} * 100.0f;
    }
    /// Presses at the top and turns clockwise to `degrees`, holding on.
    void TurnTo(float degrees) {
        finger.Press(OnRim(0.0f));
        // The turn is made in steps of 15 degrees because two touch points alone do not tell 345
        // degrees clockwise from 15 counter-clockwise. The small margin in the loop condition
        // keeps the final step from being lost to float rounding.
        for (float at = 15.0f; at <= degrees + 0.01f; at += 15.0f) finger.Press(OnRim(at));
    }
};

TEST_F(SteeringWheelTest, TurningTheWheelGivesItsAngleOverTheLimit) {
    struct Case {
        float degrees;
        float input;
    };
    // Past the limit the wheel stops at 270 degrees.
    for (const Case& c : {Case{90.0f, 0.33f}, Case{135.0f, 0.5f}, Case{345.0f, 1.0f}}) {
        SCOPED_TRACE(c.degrees);
        MOTA_UI_SteeringWheelController* wheel = MakeWheel();
        TurnTo(c.degrees);
        EXPECT_TRUE(wheel->IsPressed());
        EXPECT_NEAR(wheel->steeringWheelAngle, Mathf::Min(c.degrees, 270.0f), 0.01f);
        EXPECT_FLOAT_EQ(wheel->input, c.input);
        // A positive z rotation runs counter-clockwise, so a wheel turned 90 degrees clockwise
        // reads 270.
        EXPECT_NEAR(wheel->transform()->eulerAngles().z, 360.0f - wheel->steeringWheelAngle, 0.1f);
        finger.Release();
        // The wheel is destroyed at once, so the next case's touches cannot land on one left over
        // at the same place.
        Object::DestroyImmediate(wheel->gameObject());
    }
}

TEST_F(SteeringWheelTest, TurningCounterClockwiseSteersLeft) {
    MOTA_UI_SteeringWheelController* wheel = MakeWheel();
    finger.Press(OnRim(0.0f));
    // Six steps of 15 degrees to the left mirror the 90 degree case above, and the input keeps the
    // same size with a negative sign.
    for (float at = -15.0f; at >= -90.0f; at -= 15.0f) finger.Press(OnRim(at));
    EXPECT_FLOAT_EQ(wheel->input, -0.33f);
}

TEST_F(SteeringWheelTest, TheWheelKeepsItsAngleWhileTheFingerStaysNearTheCentre) {
    MOTA_UI_SteeringWheelController* wheel = MakeWheel();
    TurnTo(90.0f);
    const float angle = wheel->steeringWheelAngle;
    // These points lie about 4 px from the centre, where a tiny move swings the direction widely:
    // the first points about 124 degrees clockwise from up, the second about 333. Following them
    // would throw the wheel around, so touches this close must not change the angle.
    finger.Press(kCentre + Vector2{3.0f, -2.0f});
    finger.Press(kCentre + Vector2{-2.0f, 4.0f});
    EXPECT_FLOAT_EQ(wheel->steeringWheelAngle, angle);
}

TEST_F(SteeringWheelTest, AReleasedWheelTurnsBack) {
    MOTA_UI_SteeringWheelController* wheel = MakeWheel();
    TurnTo(90.0f);
    finger.Release();
    EXPECT_FALSE(wheel->IsPressed());
    // At 2000 degrees a second the wheel returns about 33.3 degrees a frame, so 90 degrees need
    // three frames and the fourth is slack.
    world.RunFrames(4);  // 2000 degrees a second
    EXPECT_FLOAT_EQ(wheel->steeringWheelAngle, 0.0f);
    EXPECT_FLOAT_EQ(wheel->input, 0.0f);

    // Below the return speed the wheel snaps back in one frame.
    wheel->steeringWheelAngle = 15.0f;
    world.Frame();
    EXPECT_FLOAT_EQ(wheel->steeringWheelAngle, 0.0f);
}

TEST_F(SteeringWheelTest, ATapWithoutDragLetsGoOfTheWheel) {
    MOTA_UI_SteeringWheelController* wheel = MakeWheel();
    // The finger goes down and up at one point, so the wheel has to let go on the release alone,
    // without waiting for the end of a drag.
    finger.Press(OnRim(45.0f));
    EXPECT_TRUE(wheel->IsPressed());
    finger.Release();
    EXPECT_FALSE(wheel->IsPressed());
}

TEST_F(SteeringWheelTest, AWheelWithoutImageOrCanvasGroupHidesItself) {
    struct Case {
        const char* what;
        bool image;
        bool canvasGroup;
        bool rectAlreadySet;
        int errors;
    };
    // A missing image is reported with one error, whether or not the rect was assigned beforehand,
    // while a missing canvas group is silent. The wheel hides itself in all three cases.
    const Case cases[] = {
        {"no image", false, true, false, 1},
        {"no image, rect set before it woke", false, true, true, 1},
        {"no canvas group", true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, so the error count belongs to that case alone.
        log.sink().Clear();
        RectTransform* rect = MakeRect("Wheel", canvas->transform(), {}, {200, 200});
        GameObject* object = rect->gameObject();
        // The object is inactive while it is put together, so the wheel wakes with the case's
        // parts and rect already in place.
        object->SetActive(false);
        if (c.image) object->AddComponent<Image>();
        if (c.canvasGroup) object->AddComponent<CanvasGroup>();
        auto* wheel = object->AddComponent<MOTA_UI_SteeringWheelController>();
        if (c.rectAlreadySet) wheel->steeringWheelRect = rect;
        object->SetActive(true);
        world.Frame();
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(log.Errors(), c.errors);
        Object::DestroyImmediate(object);
    }
}

// --- joystick ---

TEST_F(TouchWidgetTest, TheJoystickFollowsTheFingerWithinThePad) {
    Image* pad = MakeImage("Joystick", canvas->transform(), {}, {200, 200});
    RectTransform* knob = MakeRect("Knob", pad->transform(), {}, {50, 50});
    auto* stick = pad->gameObject()->AddComponent<MOTA_UI_Joystick>();
    stick->backgroundSprite = pad->rectTransform();
    stick->handleSprite = knob;
    world.Frame();  // the stick takes the pad's screen position when it starts

    finger.Press(kCentre);
    // The first press only puts the finger down; this one moves it and makes a drag. The pad is
    // 200 px wide, so its radius is 100 and an offset of 50 gives 0.5.
    finger.Press(kCentre + Vector2{50.0f, 0.0f});
    EXPECT_FLOAT_EQ(stick->inputHorizontal(), 0.5f);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 50.0f);
    // The finger is now 200 px out, twice the radius. The input is held at 1 and the knob at 100
    // px, on the edge of the pad.
    finger.Press(kCentre + Vector2{200.0f, 0.0f});
    EXPECT_FLOAT_EQ(stick->inputHorizontal(), 1.0f);
    EXPECT_FLOAT_EQ(stick->inputVertical(), 0.0f);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 100.0f);

    // Letting go must recentre both the value and the knob, or the stick would keep steering
    // without a finger on it.
    finger.Release();
    EXPECT_FLOAT_EQ(stick->inputHorizontal(), 0.0f);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 0.0f);
}

TEST_F(TouchWidgetTest, ATouchOnTheJoystickWithoutADragDeflectsNothing) {
    Image* pad = MakeImage("Joystick", canvas->transform(), {}, {200, 200});
    RectTransform* knob = MakeRect("Knob", pad->transform(), {}, {50, 50});
    auto* stick = pad->gameObject()->AddComponent<MOTA_UI_Joystick>();
    stick->backgroundSprite = pad->rectTransform();
    stick->handleSprite = knob;
    world.Frame();

    // Touching down 80 px off the centre is not yet a drag, so neither the input nor the knob
    // moves.
    finger.Press(kCentre + Vector2{80.0f, 0.0f});
    EXPECT_FLOAT_EQ(stick->inputHorizontal(), 0.0f);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 0.0f);
    // The deflection is measured from the pad's centre, not from where the finger first touched:
    // 50 / 100 gives 0.5, whereas the move from 80 to 50 would have pointed left.
    finger.Press(kCentre + Vector2{50.0f, 0.0f});
    EXPECT_FLOAT_EQ(stick->inputHorizontal(), 0.5f);
    finger.Release();
    EXPECT_FLOAT_EQ(stick->inputHorizontal(), 0.0f);
}

// --- dashboard ---

TEST_F(TouchWidgetTest, TheGearSelectorRaisesOnlyTheGearItLandsOnOnce) {
    // Recording starts before the slider exists, so a command raised while it starts up would be
    // caught by the empty check below.
    RecordCommands();
    auto* object = MakeRect("DNRP", canvas->transform(), {}, {100, 300})->gameObject();
    auto* slider = object->AddComponent<Slider>();
    // The positions 0 to 3 stand for D, N, R and P, the same numbers that the AutomaticGear
    // buttons send.
    slider->SetMaxValue(3.0f);
    object->AddComponent<MOTA_UI_DashboardSlider>();
    world.Frame();
    EXPECT_TRUE(commands.empty());

    slider->SetValue(2.0f);
    // Five frames pass with the slider at rest, and the command must still appear once: it is
    // raised by a change of gear, not by every update.
    world.RunFrames(5);
    EXPECT_EQ(commands, Strings{"AutomaticGear:2"});
    slider->SetValue(3.0f);
    world.Frame();
    slider->SetValue(1.6f);  // truncated to N
    world.Frame();
    EXPECT_EQ(commands, (Strings{"AutomaticGear:2", "AutomaticGear:3", "AutomaticGear:1"}));
}

TEST_F(TouchWidgetTest, DashboardButtonsRaiseTheirCommands) {
    using T = MOTA_UI_DashboardButton::ButtonType;
    RecordCommands();
    struct Case {
        T type;
        Strings raised;
    };
    // The number after a colon is the command's argument: the toggles send 0 for manual, 1 for
    // automatic and 2 for DNRP. The last three types have an empty list because clicking them
    // raises none of the recorded commands.
    const Case cases[] = {
        {T::StartEngine, {"StartEngine"}},
        {T::StopEngine, {"StopEngine"}},
        {T::ABS, {"ABS"}},
        {T::ESP, {"ESP"}},
        {T::TCS, {"TCS"}},
        {T::Headlights, {"LowBeam"}},
        {T::LeftIndicator, {"LeftIndicator"}},
        {T::RightIndicator, {"RightIndicator"}},
        {T::HazardLights, {"Indicators"}},
        {T::GearUp, {"GearShiftedUp"}},
        {T::GearDown, {"GearShiftedDown"}},
        {T::ChangeCamera, {"ChangedCamera"}},
        {T::SteeringHelper, {"SteeringHelper"}},
        {T::TractionHelper, {"TractionHelper"}},
        {T::AngularDragHelper, {"AngularDragHelper"}},
        {T::GearToggle, {"GearToggle:1"}},
        {T::GearToggleAutomatic, {"GearToggle:1"}},
        {T::GearToggleDNRP, {"GearToggle:2"}},
        {T::GearToggleManual, {"GearToggle:0"}},
        {T::AutomaticGear_D, {"AutomaticGear:0"}},
        {T::AutomaticGear_N, {"AutomaticGear:1"}},
        {T::AutomaticGear_R, {"AutomaticGear:2"}},
        {T::AutomaticGear_P, {"AutomaticGear:3"}},
        {T::Options, {"Options"}},
        {T::Low, {}},
        {T::TurnHelper, {}},
        {T::TrailAttachDetach, {}},
    };
    Image* image = MakeImage("Dashboard Button", canvas->transform(), {}, {100, 100});
    auto* button = image->gameObject()->AddComponent<MOTA_UI_DashboardButton>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The list is emptied before each click, so a case sees what its own button type raised.
        // One button serves for the whole table, which shows that the type is read at the moment
        // of the click.
        commands.clear();
        button->buttonType = c.type;
        finger.Click(kCentre);
        EXPECT_EQ(commands, c.raised);
    }
    // The clicks above ran without a Button on the object, so one is optional. Once present and
    // not interactable, it must block the command.
    auto* selectable = image->gameObject()->AddComponent<Button>();
    selectable->SetInteractable(false);
    button->buttonType = T::StartEngine;
    commands.clear();
    finger.Click(kCentre);
    EXPECT_TRUE(commands.empty());
}

class DashboardImageTest : public TouchWidgetTest {
  protected:
    // The vehicle is registered as the player after its stability, lights and gearbox have been
    // added, so the dashboard buttons made later find all three parts through it.
    void SetUp() override {
        TouchWidgetTest::SetUp();
        GameObject* root = GameObject::Create("Vehicle");
        root->AddComponent<Rigidbody>();
        vehicle = root->AddComponent<MOTA_CarController>();
        stability =
            GameObject::Create("Stability", root->transform())->AddComponent<MOTA_Stability>();
        lights = GameObject::Create("Lights", root->transform())->AddComponent<MOTA_Lights>();
        gearbox = GameObject::Create("Gearbox", root->transform())->AddComponent<MOTA_Gearbox>();
        MOTA_SceneManager::Instance()->RegisterPlayer(vehicle);
        imageOn = MakeRect("On", canvas->transform(), {}, {10, 10})->gameObject();
    }
    MOTA_UI_DashboardButton* MakeButton(MOTA_UI_DashboardButton::ButtonType type) {
        GameObject* object = MakeImage("Button", canvas->transform(), {}, {100, 100})->gameObject();
        // The object stays inactive until the type and image are set. Enabling it runs the first
        // image check, which would otherwise work with unset fields.
        object->SetActive(false);
        auto* button = object->AddComponent<MOTA_UI_DashboardButton>();
        button->buttonType = type;
        button->imageOn = imageOn;
        object->SetActive(true);
        return button;
    }

    MOTA_CarController* vehicle = nullptr;
    MOTA_Stability* stability = nullptr;
    MOTA_Lights* lights = nullptr;
    MOTA_Gearbox* gearbox = nullptr;
    GameObject* imageOn = nullptr;
};

TEST_F(DashboardImageTest, TheOnImageFollowsThePlayerVehiclesFunction) {
    using T = MOTA_UI_DashboardButton::ButtonType;
    using Transmission = MOTA_Gearbox::TransmissionType;
    struct Case {
        T type;
        std::function<void(bool)> set;
    };
    // Each row pairs a button type with a way to switch its function on or off. For the
    // transmission buttons "off" means choosing another type: Manual for the automatic and DNRP
    // buttons, Automatic for the manual one.
    const Case cases[] = {
        {T::ABS, [&](bool on) { stability->ABS = on; }},
        {T::ESP, [&](bool on) { stability->ESP = on; }},
        {T::TCS, [&](bool on) { stability->TCS = on; }},
        {T::SteeringHelper, [&](bool on) { stability->steeringHelper = on; }},
        {T::TractionHelper, [&](bool on) { stability->tractionHelper = on; }},
        {T::AngularDragHelper, [&](bool on) { stability->angularDragHelper = on; }},
        {T::Headlights, [&](bool on) { lights->lowBeamHeadlights = on; }},
        {T::GearToggleAutomatic,
         [&](bool on) {
             gearbox->transmissionType = on ? Transmission::Automatic : Transmission::Manual;
         }},
        {T::GearToggleDNRP,
         [&](bool on) {
             gearbox->transmissionType = on ? Transmission::Automatic_DNRP : Transmission::Manual;
         }},
        {T::GearToggleManual,
         [&](bool on) {
             gearbox->transmissionType = on ? Transmission::Manual : Transmission::Automatic;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The state is set before the button exists, so the first check covers the refresh on
        // enabling. The two that follow cover a direct CheckImage call and the event, and each
        // expects the opposite of the previous result, so a refresh that did nothing would fail.
        c.set(true);
        MOTA_UI_DashboardButton* button = MakeButton(c.type);
        EXPECT_TRUE(imageOn->activeSelf());  // checked when enabled
        c.set(false);
        button->CheckImage();
        EXPECT_FALSE(imageOn->activeSelf());
        c.set(true);
        MOTA_Events::Event_OnVehicleChanged();
        EXPECT_TRUE(imageOn->activeSelf());
        Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(DashboardImageTest, ButtonsWithoutAStateLeaveTheImageAlone) {
    using T = MOTA_UI_DashboardButton::ButtonType;
    for (T type : {T::StartEngine, T::TrailAttachDetach, T::Options}) {
        // Both values are tried: an image that is on stays on through CheckImage, and one that is
        // off stays off through the event. Testing a single value could pass by chance.
        imageOn->SetActive(true);
        MOTA_UI_DashboardButton* button = MakeButton(type);
        button->CheckImage();
        EXPECT_TRUE(imageOn->activeSelf());
        imageOn->SetActive(false);
        MOTA_Events::Event_OnVehicleChanged();
        EXPECT_FALSE(imageOn->activeSelf());
        Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(DashboardImageTest, ADisabledButtonNoLongerFollowsVehicleChanges) {
    stability->ABS = true;
    MOTA_UI_DashboardButton* button = MakeButton(MOTA_UI_DashboardButton::ButtonType::ABS);
    // The component is disabled but its object stays active. The ability is then turned off and
    // the event raised, so an image that is still on proves that the button no longer listens.
    button->SetEnabled(false);
    stability->ABS = false;
    MOTA_Events::Event_OnVehicleChanged();
    EXPECT_TRUE(imageOn->activeSelf());
}

TEST_F(DashboardImageTest, OnlyAClickOnTheTrailerButtonUncouplesThePlayersTrailer) {
    // The hitch is placed below the addons object and that below the vehicle, the same nesting the
    // vehicle's other addon parts use, so that the click can reach it from the player vehicle.
    GameObject* holder = GameObject::Create("MOTA_OtherAddons", vehicle->transform());
    holder->AddComponent<MOTA_OtherAddons>();
    auto* hitch = GameObject::Create("MOTA_TrailerAttacher", holder->transform())
                      ->AddComponent<MOTA_TrailerAttacher>();
    GameObject* trailerObject = GameObject::Create("Trailer");
    trailerObject->AddComponent<Rigidbody>();
    trailerObject->AddComponent<ConfigurableJoint>();
    auto* trailer = trailerObject->AddComponent<MOTA_TruckTrailer>();
    world.RunFor(1.1f);  // started, and past the lock-out
    trailer->AttachTrailer(vehicle);
    // The link is held on both sides: AttachTrailer gives the trailer its vehicle, and this line
    // gives the hitch its trailer.
    hitch->attachedTrailer = trailer;

    // Shown, and told of a vehicle change: the trailer stays on.
    MOTA_UI_DashboardButton* button =
        MakeButton(MOTA_UI_DashboardButton::ButtonType::TrailAttachDetach);
    MOTA_Events::Event_OnVehicleChanged();
    EXPECT_EQ(trailer->carController.get(), vehicle);

    finger.Click(kCentre);
    // Uncoupling clears the trailer's vehicle and frees the joint's connected body. The hitch's
    // own reference is still set after the click, so it must not be read as proof that a trailer
    // is coupled.
    EXPECT_FALSE(trailer->carController);
    EXPECT_FALSE(trailer->joint->connectedBody);
    EXPECT_EQ(hitch->attachedTrailer.get(), trailer);

    // Without a player vehicle a click has nothing to uncouple.
    MOTA_SceneManager::Instance()->DeRegisterPlayer();
    // OnClicked is called directly, with no pointer involved, to reach the path without a player.
    // It must return quietly, and the error count also covers everything logged earlier in the
    // test.
    button->OnClicked();
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
