/*
 * Gives tests of the controls a world whose input is scripted, helpers that build small canvases,
 * and a recorder that turns the input manager's events into strings. A test presses keys on the
 * scripted backend, runs frames, and compares the recorded strings with what it expects. Settings
 * and input actions are shared instances that outlive a single test, so SetUp copies what a test
 * may change and TearDown writes it back. RecordCommands has to be called before the input whose
 * commands are wanted.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "UiTestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputAxis.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_InputActions.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

namespace controls_test {

/// A world with scripted keys and pads, a 1000 × 500 screen, and the shipped settings and
/// input actions put back as they were after each test.
class ControlsTest : public testing_support::WorldTest {
  protected:
    // Set before SetUp and the test body run, so that UI built by a test is laid out for this
    // size. kCentre is half of it and has to change with it.
    ControlsTest() { world.System<engine::UiSystem>().SetScreenSize({1000.0f, 500.0f}); }

    void SetUp() override {
        settings = MOTA_Settings::Instance();
        // Fatal, because the next statement reads through the pointer; the test body does not run
        // after a fatal failure here.
        ASSERT_NE(settings, nullptr);
        // Filled by position, so the order must match the members of saved below. The two
        // neighbouring flags are both bool, and a swap of them would compile without a word.
        saved = {settings->mobileControllerEnabled, settings->mobileController,
                 settings->useNewInputSystem, settings->useInputDebugger,
                 settings->gyroSensitivity};
        ASSERT_NE(MOTA_InputActions::Instance(), nullptr);
        // Holding the shared pointer keeps the shipped actions alive while a test puts another
        // instance in their place.
        savedActions = MOTA_InputActions::instance;
    }
    void TearDown() override {
        settings->mobileControllerEnabled = saved.mobileControllerEnabled;
        settings->mobileController = saved.mobileController;
        settings->useNewInputSystem = saved.useNewInputSystem;
        settings->useInputDebugger = saved.useInputDebugger;
        settings->gyroSensitivity = saved.gyroSensitivity;
        MOTA_InputActions::instance = savedActions;
        // Binding overrides are kept in the asset itself, so putting the instance back would not
        // undo a rebinding; they have to be removed as well.
        if (savedActions && savedActions->inputActions)
            savedActions->inputActions->RemoveAllBindingOverrides();
        // The axes are reached through static calls and not through the test's world, so they are
        // reset here for the next test.
        engine::InputAxes::Reset();
    }

    /// Records every command the input manager raises, as "Name" or "Name:argument".
    void RecordCommands() {
        using M = MOTA_InputManager;
        // The name is captured as a bare pointer, which holds because the callers pass string
        // literals. The listener object is handed over as the owner of the subscription.
        auto plain = [this](engine::Event<>& event, const char* name) {
            event.AddListener(listener, [this, name] { commands.emplace_back(name); });
        };
        plain(M::OnGearShiftedUp, "GearShiftedUp");
        plain(M::OnGearShiftedDown, "GearShiftedDown");
        plain(M::OnChangedCamera, "ChangedCamera");
        plain(M::OnPressedLowBeamLights, "LowBeam");
        plain(M::OnPressedHighBeamLights, "HighBeam");
        plain(M::OnPressedLeftIndicatorLights, "LeftIndicator");
        plain(M::OnPressedRightIndicatorLights, "RightIndicator");
        plain(M::OnPressedIndicatorLights, "Indicators");
        plain(M::OnStartEngine, "StartEngine");
        plain(M::OnStopEngine, "StopEngine");
        plain(M::OnSteeringHelper, "SteeringHelper");
        plain(M::OnTractionHelper, "TractionHelper");
        plain(M::OnAngularDragHelper, "AngularDragHelper");
        plain(M::OnABS, "ABS");
        plain(M::OnESP, "ESP");
        plain(M::OnTCS, "TCS");
        plain(M::OnRecord, "Record");
        plain(M::OnReplay, "Replay");
        plain(M::OnTrailerDetach, "TrailerDetach");
        plain(M::OnOptions, "Options");
        // The argument follows a colon, so a shift to gear 2 is recorded as "GearShiftedTo:2".
        M::OnGearShiftedTo.AddListener(listener, [this](int gear) {
            commands.push_back("GearShiftedTo:" + std::to_string(gear));
        });
        // Enum arguments are recorded by their number, so reordering the enumerators changes the
        // strings that tests compare with.
        M::OnGearToggle.AddListener(listener, [this](MOTA_Gearbox::TransmissionType type) {
            commands.push_back("GearToggle:" + std::to_string(static_cast<int>(type)));
        });
        M::OnAutomaticGear.AddListener(listener, [this](MOTA_Gearbox::SemiAutomaticDNRPGear gear) {
            commands.push_back("AutomaticGear:" + std::to_string(static_cast<int>(gear)));
        });
        M::OnLookBackCamera.AddListener(listener, [this](bool state) {
            commands.push_back(std::string("LookBack:") + (state ? "true" : "false"));
        });
        M::OnHoldOrbitCamera.AddListener(listener, [this](bool state) {
            commands.push_back(std::string("HoldOrbit:") + (state ? "true" : "false"));
        });
    }

    /// Presses a key for one frame and lets it go the next.
    void Tap(engine::KeyCode key) {
        // The frame between the two changes lets the game see the key held; without it press and
        // release would fall into the same frame.
        input.KeyDown(key);
        world.Frame();
        input.KeyUp(key);
        world.Frame();
    }

    // A root object without a parent. Its transform is what MakeRect and MakeImage take as parent.
    engine::Canvas* MakeCanvas(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<engine::Canvas>();
    }
    /// A rect of `size` px whose centre sits `offset` px from its parent's centre.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 offset, engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        // Directly under a canvas that fills the screen, an offset of {100, 0} puts the centre at
        // {600, 250}, which is kCentre plus the offset.
        rect->SetAnchoredPosition(offset);
        return rect;
    }
    engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                             engine::Vector2 offset, engine::Vector2 size) {
        return MakeRect(name, parent, offset, size)->gameObject()->AddComponent<engine::Image>();
    }

    static constexpr engine::Vector2 kCentre{500.0f, 250.0f};

    MOTA_Settings* settings = nullptr;
    // Member initialisers run after the base class is built, so the world already exists when the
    // backend is installed in it.
    engine::ScriptedInputBackend& input = engine::InstallScriptedInput(world);
    /// Owns the test's listeners to the static events, so they end with the test's world.
    engine::GameObject* listener = engine::GameObject::Create("Listener");
    // Holds the commands in the order they were raised. The fixture does not empty it between
    // steps, so a test that looks at one step clears it first.
    std::vector<std::string> commands;

  private:
    struct {
        bool mobileControllerEnabled;
        MOTA_Settings::MobileController mobileController;
        bool useNewInputSystem;
        bool useInputDebugger;
        float gyroSensitivity;
    } saved{};
    std::shared_ptr<MOTA_InputActions> savedActions;
};

}  // namespace controls_test
