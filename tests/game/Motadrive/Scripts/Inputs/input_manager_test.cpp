/*
 * Drives the input manager with simulated keys, pad, mouse and mobile values and checks its two
 * outputs: the record of axis values refreshed each frame, and the command events it raises. The
 * base fixture picks the action-based path, while two derived fixtures switch the settings to the
 * classic axes or to the mobile controls. A test changes a device, runs a frame so the manager
 * reads it, then inspects the record or the list of commands. The order matters: the manager's
 * first frame has to pass before a device change is expected to show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ControlsTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"

#include "Motadrive/Scripts/Inputs/MOTA_MobileInputs.h"

using namespace engine;
using controls_test::ControlsTest;
using Strings = std::vector<std::string>;

namespace {

class InputManagerTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Begin();
    }
    /// The manager of the test, after its first frame (which binds the actions when the
    /// settings ask for them; they are read from the next frame on).
    void Begin() {
        manager = MOTA_InputManager::Instance();
        ASSERT_NE(manager, nullptr);
        world.Frame();
    }
    // Looks the record up on every call instead of caching it, because an override or a reset
    // swaps the object behind it. It dereferences without a check, so a test that empties the
    // record has to assert that GetInputs is not null first.
    MOTA_Inputs& record() { return *manager->GetInputs(); }

    // A plain pointer that does not follow the object's lifetime: tests that destroy the manager
    // have to assign the new one before they call record().
    MOTA_InputManager* manager = nullptr;
};

TEST_F(InputManagerTest, KeysFillTheRecordThroughTheActions) {
    struct Case {
        KeyCode key;
        // A pointer to member lets one loop check a different field of the record for each key.
        float MOTA_Inputs::*field;
        float expected;
    };
    // Two keys may feed one field, as W and UpArrow do, and steering is signed: A gives -1,
    // RightArrow gives 1.
    const Case cases[] = {
        {KeyCode::W, &MOTA_Inputs::throttleInput, 1.0f},
        {KeyCode::UpArrow, &MOTA_Inputs::throttleInput, 1.0f},
        {KeyCode::S, &MOTA_Inputs::brakeInput, 1.0f},
        {KeyCode::A, &MOTA_Inputs::steerInput, -1.0f},
        {KeyCode::RightArrow, &MOTA_Inputs::steerInput, 1.0f},
        {KeyCode::Space, &MOTA_Inputs::handbrakeInput, 1.0f},
        {KeyCode::F, &MOTA_Inputs::nosInput, 1.0f},
        {KeyCode::X, &MOTA_Inputs::clutchInput, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        input.KeyDown(c.key);
        world.Frame();
        EXPECT_FLOAT_EQ(record().*c.field, c.expected);
        input.KeyUp(c.key);
        world.Frame();
        // One frame after release the value is already exactly 0, so this path has no smoothing,
        // unlike the classic axes tested further down.
        EXPECT_FLOAT_EQ(record().*c.field, 0.0f);
    }
}

TEST_F(InputManagerTest, PadAndMouseFillTheRecordUnclamped) {
    input.ConnectGamepad();
    input.GamepadAxisMove(GamepadAxis::RightTrigger, 0.6f);
    input.GamepadAxisMove(GamepadAxis::LeftTrigger, 0.25f);
    input.GamepadAxisMove(GamepadAxis::LeftStickX, -0.5f);
    // This first move and its frame only set a starting position. The next move is then measured
    // from it: 130 - 100 = 30 across and 90 - 100 = -10 down, both far outside the -1 to 1 range
    // of the other inputs.
    input.MouseMove({100.0f, 100.0f});
    world.Frame();
    input.MouseMove({130.0f, 90.0f});
    world.Frame();
    EXPECT_FLOAT_EQ(record().throttleInput, 0.6f);
    EXPECT_FLOAT_EQ(record().brakeInput, 0.25f);
    // The stick's own dead zone makes it read a little less than its travel.
    EXPECT_LT(record().steerInput, -0.4f);
    // The stick was pushed to -0.5, so the reading has to fall strictly between -0.5 and -0.4; an
    // exact value would tie the test to the size of the dead zone.
    EXPECT_GT(record().steerInput, -0.5f);
    EXPECT_FLOAT_EQ(record().mouseInput.x, 30.0f);
    EXPECT_FLOAT_EQ(record().mouseInput.y, -10.0f);
}

TEST_F(InputManagerTest, CommandKeysRaiseTheirEvents) {
    RecordCommands();
    struct Case {
        KeyCode key;
        const char* command;
    };
    // Gear numbers count from zero, so Alpha1 asks for gear 0 and Alpha6 for gear 5, while
    // BackQuote asks for -1.
    const Case cases[] = {
        {KeyCode::I, "StartEngine"},
        {KeyCode::L, "LowBeam"},
        {KeyCode::K, "HighBeam"},
        {KeyCode::E, "RightIndicator"},
        {KeyCode::Q, "LeftIndicator"},
        {KeyCode::Z, "Indicators"},
        {KeyCode::LeftShift, "GearShiftedUp"},
        {KeyCode::LeftControl, "GearShiftedDown"},
        {KeyCode::T, "TrailerDetach"},
        {KeyCode::Alpha1, "GearShiftedTo:0"},
        {KeyCode::Alpha6, "GearShiftedTo:5"},
        {KeyCode::BackQuote, "GearShiftedTo:-1"},
        {KeyCode::C, "ChangedCamera"},
        {KeyCode::R, "Record"},
        {KeyCode::P, "Replay"},
    };
    for (const Case& c : cases) {
        commands.clear();
        Tap(c.key);
        // Comparing the whole list catches a missing command, a doubled one and a stray one from
        // another key alike.
        EXPECT_EQ(commands, Strings{c.command}) << c.command;
    }
}

/// Each raiser, in both its plain and its action-context form, raises its own event once with
/// its argument; without subscribers a raiser does nothing.
TEST_F(InputManagerTest, EveryRaiserRaisesItsOwnEventOnce) {
    using M = MOTA_InputManager;
    using Gear = MOTA_Gearbox::SemiAutomaticDNRPGear;
    using Transmission = MOTA_Gearbox::TransmissionType;
    // The camera raisers turn the phase into their argument: Performed gives true and Canceled
    // gives false. The other context forms raise the same event as their plain form.
    M::CallbackContext performed;
    performed.phase = InputActionPhase::Performed;
    M::CallbackContext canceled;
    canceled.phase = InputActionPhase::Canceled;
    struct Case {
        const char* command;
        std::function<void()> raise;
    };
    // The text after a colon is the recorded argument. Releasing a gear raises -2, which keeps it
    // distinct from the -1 raised by _RGear_performed.
    const Case cases[] = {
        {"GearShiftedUp", [] { M::GearShiftUp(); }},
        {"GearShiftedUp", [&] { M::GearShiftUp(performed); }},
        {"GearShiftedDown", [] { M::GearShiftDown(); }},
        {"GearShiftedDown", [&] { M::GearShiftDown(performed); }},
        {"GearToggle:2", [] { M::ToggleGear(Transmission::Automatic_DNRP); }},
        {"AutomaticGear:3", [] { M::AutomaticGear(Gear::P); }},
        {"GearShiftedTo:0", [&] { M::_1stGear_performed(performed); }},
        {"GearShiftedTo:1", [&] { M::_2ndGear_performed(performed); }},
        {"GearShiftedTo:2", [&] { M::_3rdGear_performed(performed); }},
        {"GearShiftedTo:3", [&] { M::_4thGear_performed(performed); }},
        {"GearShiftedTo:4", [&] { M::_5thGear_performed(performed); }},
        {"GearShiftedTo:5", [&] { M::_6thGear_performed(performed); }},
        {"GearShiftedTo:-1", [&] { M::_RGear_performed(performed); }},
        {"GearShiftedTo:-2", [&] { M::_Gear_canceled(canceled); }},
        {"ChangedCamera", [] { M::ChangeCamera(); }},
        {"ChangedCamera", [&] { M::ChangeCamera(performed); }},
        {"LookBack:true", [] { M::LookBackCamera(true); }},
        {"LookBack:true", [&] { M::LookBackCamera(performed); }},
        {"LookBack:false", [&] { M::LookBackCamera(canceled); }},
        {"HoldOrbit:false", [] { M::HoldOrbitCamera(false); }},
        {"HoldOrbit:true", [&] { M::HoldOrbitCamera(performed); }},
        {"HoldOrbit:false", [&] { M::HoldOrbitCamera(canceled); }},
        {"LowBeam", [] { M::LowBeamHeadlights(); }},
        {"LowBeam", [&] { M::LowBeamHeadlights(performed); }},
        {"HighBeam", [] { M::HighBeamHeadlights(); }},
        {"HighBeam", [&] { M::HighBeamHeadlights(performed); }},
        {"LeftIndicator", [] { M::IndicatorLeftlights(); }},
        {"LeftIndicator", [&] { M::IndicatorLeftlights(performed); }},
        {"RightIndicator", [] { M::IndicatorRightlights(); }},
        {"RightIndicator", [&] { M::IndicatorRightlights(performed); }},
        {"Indicators", [] { M::Indicatorlights(); }},
        {"Indicators", [&] { M::Indicatorlights(performed); }},
        {"StartEngine", [] { M::StartEngine(); }},
        {"StartEngine", [&] { M::StartEngine(performed); }},
        {"StopEngine", [] { M::StopEngine(); }},
        {"SteeringHelper", [] { M::SteeringHelper(); }},
        {"TractionHelper", [] { M::TractionHelper(); }},
        {"AngularDragHelper", [] { M::AngularDragHelper(); }},
        {"ABS", [] { M::ABS(); }},
        {"ESP", [] { M::ESP(); }},
        {"TCS", [] { M::TCS(); }},
        {"Record", [] { M::Record(); }},
        {"Record", [&] { M::Record(performed); }},
        {"Replay", [] { M::Replay(); }},
        {"Replay", [&] { M::Replay(performed); }},
        {"TrailerDetach", [] { M::TrailDetach(); }},
        {"TrailerDetach", [&] { M::TrailDetach(performed); }},
        {"Options", [] { M::Options(); }},
    };
    for (const Case& c : cases) c.raise();  // no subscribers yet: nothing to do, nothing fails
    EXPECT_EQ(log.Errors(), 0);

    // Subscribing has to wait until the loop above has run, since that loop checks the raisers
    // with nobody listening.
    RecordCommands();
    for (const Case& c : cases) {
        commands.clear();
        c.raise();
        EXPECT_EQ(commands, Strings{c.command}) << c.command;
    }
}

TEST_F(InputManagerTest, HeldCameraButtonsReportPressAndRelease) {
    RecordCommands();
    input.KeyDown(KeyCode::B);
    // B stays down for three frames but is expected to report a single press, because the action
    // path raises on changes and not on state. The classic path differs and repeats the look-back
    // state while the key is held.
    world.RunFrames(3);
    input.KeyUp(KeyCode::B);
    world.Frame();
    input.MouseDown(1, {10.0f, 10.0f});
    world.Frame();
    input.MouseUp(1, {10.0f, 10.0f});
    world.Frame();
    EXPECT_EQ(commands,
              (Strings{"LookBack:true", "LookBack:false", "HoldOrbit:true", "HoldOrbit:false"}));
}

TEST_F(InputManagerTest, ALaterManagerTakesOverTheActionsWithoutDoublingCommands) {
    // The actions asset lives for the whole run; the manager of an ended scene or run must
    // not keep raising commands next to its successor.
    RecordCommands();
    // Destroyed at once and not at the end of the frame, so the Instance call that follows has to
    // supply a new manager.
    Object::DestroyImmediate(manager->gameObject());
    manager = MOTA_InputManager::Instance();
    // Gives the new manager the first frame it needs to bind its actions; a key tapped earlier
    // could go unread.
    world.Frame();
    Tap(KeyCode::L);
    // Two LowBeam entries here would mean that the destroyed manager's callbacks were still
    // attached to the shared actions.
    EXPECT_EQ(commands, Strings{"LowBeam"});
}

TEST_F(InputManagerTest, AnOverridingRecordIsHandedOutUnchangedUntilReleased) {
    auto frozen = std::make_shared<MOTA_Inputs>(0.3f, 0.0f, 0.2f, 0.0f, 0.0f, 0.0f, Vector2{});
    manager->OverrideInputs(frozen);
    input.KeyDown(KeyCode::S);
    world.RunFrames(3);
    // Compares pointers, not values: the very object passed in is handed out, and holding S for
    // three frames must not write to it.
    EXPECT_EQ(manager->GetInputs(), frozen);
    EXPECT_FLOAT_EQ(frozen->throttleInput, 0.3f);
    EXPECT_FLOAT_EQ(frozen->brakeInput, 0.0f);

    manager->DisableOverrideInputs();
    world.Frame();
    // Releasing the override does not bring the earlier record back. The manager goes on writing
    // into the same object, so the caller's copy changes: throttle drops from 0.3 to 0 and brake
    // rises to 1 because S is still down.
    EXPECT_FLOAT_EQ(frozen->throttleInput, 0.0f);
    EXPECT_FLOAT_EQ(frozen->brakeInput, 1.0f);
}

TEST_F(InputManagerTest, AnEmptiedRecordIsReplacedBeforeAnythingIsRead) {
    manager->inputs.reset();
    input.KeyDown(KeyCode::W);
    world.Frame();
    ASSERT_NE(manager->GetInputs(), nullptr);
    // The frame that finds the record missing only puts a fresh zeroed one in its place, so W,
    // although already held, shows up one frame later.
    EXPECT_FLOAT_EQ(record().throttleInput, 0.0f);
    world.Frame();
    EXPECT_FLOAT_EQ(record().throttleInput, 1.0f);
}

TEST_F(InputManagerTest, WithoutTheActionsAssetTheRecordKeepsItsValuesAndOneErrorIsLogged) {
    Object::DestroyImmediate(manager->gameObject());
    auto empty = std::make_shared<MOTA_InputActions>();
    // The empty holder has to be in place before the next manager is created, or that manager
    // would find the real actions.
    MOTA_InputActions::instance = empty;
    manager = MOTA_InputManager::Instance();
    // A marker value: if the manager still wrote to the record, throttle would fall to 0 and the
    // held S would raise the brake to 1.
    record().throttleInput = 0.4f;
    input.KeyDown(KeyCode::S);
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(record().throttleInput, 0.4f);
    EXPECT_FLOAT_EQ(record().brakeInput, 0.0f);
    // Three frames ran, so a count of one shows that the error is not repeated each frame.
    EXPECT_EQ(log.Errors(), 1);
}

// Uses the base fixture directly so that the manager is first created by the Garage scene's own
// builder and not during set-up.
TEST_F(ControlsTest, TheInputManagerSurvivesSceneLoads) {
    SceneManager::AddScene(0, "Garage", [] { MOTA_InputManager::Instance(); });
    SceneManager::AddScene(1, "Road", [] { GameObject::Create("Road"); });
    SceneManager::LoadScene(0);
    world.Frame();
    Ref<MOTA_InputManager> manager = MOTA_InputManager::Instance();
    SceneManager::LoadScene(1);
    world.Frame();
    // Proves that the second scene really loaded; without this, the manager's survival would show
    // nothing.
    ASSERT_NE(GameObject::Find("Road"), nullptr);
    ASSERT_TRUE(manager);
    // The same object has to come back, since a newly created replacement would also give a
    // non-null instance.
    EXPECT_EQ(MOTA_InputManager::Instance(), manager.get());
    input.KeyDown(KeyCode::W);
    world.Frame();
    EXPECT_FLOAT_EQ(manager->GetInputs()->throttleInput, 1.0f);
}

class ClassicInputTest : public InputManagerTest {
  protected:
    // Calls the base set-up and skips InputManagerTest's, which would run the manager's first
    // frame before the setting is changed. That frame binds the actions when the settings ask for
    // them, so the switch has to come first.
    void SetUp() override {
        ControlsTest::SetUp();
        settings->useNewInputSystem = false;
        Begin();
    }
};

TEST_F(ClassicInputTest, AxesAreSmoothedAndClamped) {
    input.KeyDown(KeyCode::W);
    input.KeyDown(KeyCode::D);
    // A full second gives the smoothed axes time to reach their limit of 1.
    world.RunFor(1.0f);
    EXPECT_FLOAT_EQ(record().throttleInput, 1.0f);
    EXPECT_FLOAT_EQ(record().steerInput, 1.0f);
    input.KeyUp(KeyCode::W);
    world.Frame();
    // One frame after release the value is on its way down but not yet at 0, which is how
    // smoothing shows itself.
    EXPECT_GT(record().throttleInput, 0.0f);
    EXPECT_LT(record().throttleInput, 1.0f);
}

TEST_F(ClassicInputTest, TheBrakeAxisBrakesOnlyWhenItReadsNegative) {
    // A project may add its own entries to the brake axis; a positive reading is no brake.
    InputAxis extra;
    extra.name = "MOTA_Brake";
    extra.positiveButton = KeyCode::G;
    // Adds a second entry under an existing axis name, so S still pulls the axis negative while G
    // pushes it positive.
    InputAxes::Add(extra);
    struct Case {
        KeyCode key;
        float brake;
    };
    for (const Case& c : {Case{KeyCode::S, 1.0f}, Case{KeyCode::G, 0.0f}}) {
        input.KeyDown(c.key);
        world.RunFor(1.0f);
        EXPECT_FLOAT_EQ(record().brakeInput, c.brake);
        input.KeyUp(c.key);
        // Lets the axis settle back to rest, so that what is left of S cannot mix with the reading
        // for G.
        world.RunFor(1.0f);
    }
}

TEST_F(ClassicInputTest, KeysPressedInOneFrameRaiseInTheirFixedOrder) {
    RecordCommands();
    for (KeyCode key : {KeyCode::T, KeyCode::P, KeyCode::R, KeyCode::B, KeyCode::Z, KeyCode::E,
                        KeyCode::Q, KeyCode::K, KeyCode::L, KeyCode::C, KeyCode::LeftControl,
                        KeyCode::LeftShift, KeyCode::O, KeyCode::I})
        input.KeyDown(key);
    world.Frame();
    EXPECT_EQ(commands,
              (Strings{"StartEngine", "StopEngine", "GearShiftedUp", "GearShiftedDown",
                       "ChangedCamera", "LowBeam", "HighBeam", "LeftIndicator", "RightIndicator",
                       "Indicators", "LookBack:true", "Record", "Replay", "TrailerDetach"}));
    commands.clear();
    world.Frame();
    EXPECT_EQ(commands, Strings{"LookBack:true"});  // held keys raise only the look-back state
}

class MobilePathTest : public InputManagerTest {
  protected:
    void SetUp() override {
        InputManagerTest::SetUp();
        // Switched on after the manager's first frame, so the setting has to take effect on a
        // running manager.
        settings->mobileControllerEnabled = true;
    }
};

TEST_F(MobilePathTest, TheRecordTakesTheGatheredValuesAndKeepsClutchAndPointer) {
    // Clutch and pointer are not among the values copied from the mobile inputs, so these numbers
    // have to come through the frame untouched.
    record().clutchInput = 0.7f;
    record().mouseInput = {3.0f, 4.0f};
    auto* mobile = GameObject::Create("Mobile")->AddComponent<MOTA_MobileInputs>();
    mobile->SetEnabled(false);  // the values below stand for one frame's gathering
    mobile->throttleInput = 0.5f;
    mobile->brakeInput = 0.25f;
    mobile->steerInput = -0.75f;
    mobile->ebrakeInput = 1.0f;
    mobile->nosInput = 0.125f;
    // The manager reads the component even though it is disabled. Its ebrakeInput arrives in the
    // record as handbrakeInput.
    world.Frame();
    EXPECT_FLOAT_EQ(record().throttleInput, 0.5f);
    EXPECT_FLOAT_EQ(record().brakeInput, 0.25f);
    EXPECT_FLOAT_EQ(record().steerInput, -0.75f);
    EXPECT_FLOAT_EQ(record().handbrakeInput, 1.0f);
    EXPECT_FLOAT_EQ(record().nosInput, 0.125f);
    EXPECT_FLOAT_EQ(record().clutchInput, 0.7f);
    EXPECT_FLOAT_EQ(record().mouseInput.x, 3.0f);
    EXPECT_FLOAT_EQ(record().mouseInput.y, 4.0f);
}

TEST_F(MobilePathTest, WithoutMobileInputsTheRecordKeepsItsLastValues) {
    record().throttleInput = 0.6f;
    input.KeyDown(KeyCode::S);
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(record().throttleInput, 0.6f);
    EXPECT_FLOAT_EQ(record().brakeInput, 0.0f);
    // Having no mobile inputs in the scene is an accepted state: the keyboard is not used instead,
    // the old values stay, and nothing is logged.
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
