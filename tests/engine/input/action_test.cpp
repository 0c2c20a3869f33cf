/*
 * Drives input actions with scripted key, mouse and gamepad events and checks the phases, values
 * and controls they report. The fixture supplies an authored asset, a world, a scripted backend
 * and a log of errors. A typical test looks up an action, attaches a PhaseLog, enables the action,
 * queues events and runs a frame. Queued events reach the actions when a frame runs, so the checks
 * come after world.Frame(), Press or Release. The later tests cover assets built in code, loaded
 * as a resource, or read from faulty JSON.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ActionTestSupport.h"
#include "ScopedTempDir.h"

namespace {

using engine::InputActionPhase;
using engine::KeyCode;
using engine::Vector2;
using input_test::ActionTest;
using input_test::PhaseLog;
using Phases = std::vector<InputActionPhase>;

// Order matters because callers index into maps and actions, and ids must stay the same between
// reads because saved binding overrides name their binding by id.
TEST_F(ActionTest, AuthoredAssetKeepsOrderAndIds) {
    // ASSERT rather than EXPECT: the lines below dereference maps 0 and 1 and must not run if one
    // is absent.
    ASSERT_EQ(asset->actionMaps().size(), 2u);
    EXPECT_EQ(asset->GetActionMap(0)->name, "Vehicle");
    EXPECT_EQ(asset->GetActionMap(1)->GetAction(1)->name, "Move");
    EXPECT_EQ(asset->GetActionMap(0)->GetAction(0)->bindings()[0].id.ToString(),
              "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0");
    // Ids left out are the same every time the asset is read.
    EXPECT_EQ(input_test::MakeActions()->FindAction("Camera/Look")->bindings()[1].id,
              Action("Camera/Look").bindings()[1].id);
    // Two bindings of one action need different ids, or a lookup by id could land on the wrong
    // one.
    EXPECT_NE(Action("Camera/Look").bindings()[0].id, Action("Camera/Look").bindings()[1].id);
    EXPECT_EQ(&Action("Steer"), asset->FindAction("Vehicle/Steer"));
    EXPECT_EQ(asset->FindAction(Action("Steer").id().ToString()), &Action("Steer"));
    EXPECT_EQ(Action("Steer").actionMap()->asset(), asset.get());
    EXPECT_EQ(log.Errors(), 0);
}

// Each text goes through two lookups, one on the asset and one on the Vehicle map. A row therefore
// also proves that a map's name or id finds no action, and an action's name or id finds no map. A
// miss gives null.
TEST_F(ActionTest, MapsAndActionsAreFoundByNameInAnyCaseOrById) {
    engine::InputActionMap* vehicle = asset->GetActionMap(0);
    engine::InputAction* steer = &Action("Steer");
    struct Case {
        std::string text;
        engine::InputActionMap* map;  ///< asset->FindActionMap(text)
        engine::InputAction* action;  ///< vehicle->FindAction(text)
    };
    const Case cases[] = {
        {"Vehicle", vehicle, nullptr},
        {"vEHICLE", vehicle, nullptr},
        {vehicle->id().ToString(), vehicle, nullptr},
        {"Steer", nullptr, steer},
        {"STEER", nullptr, steer},
        {steer->id().ToString(), nullptr, steer},
        {"", nullptr, nullptr},
        {"Nothing", nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(asset->FindActionMap(k.text), k.map);
        EXPECT_EQ(vehicle->FindAction(k.text), k.action);
    }
}

// An index out of range logs an error and returns null instead of throwing. With two maps the
// valid indices are 0 and 1, so 2 is the first bad one, and -1 tests the lower end.
TEST_F(ActionTest, BadIndicesAreErrorsAndNull) {
    EXPECT_EQ(asset->GetActionMap(2), nullptr);
    EXPECT_EQ(asset->GetActionMap(0)->GetAction(-1), nullptr);
    EXPECT_TRUE(log.Contains("Input actions 'MOTA_InputActions' have no action map 2 (2 maps)"));
    EXPECT_TRUE(log.Contains("Input action map 'Vehicle' has no action -1 (3 actions)"));
    EXPECT_EQ(asset->FindAction("Vehicle/Nothing"), nullptr);
}

TEST_F(ActionTest, ButtonActionPerformsOnPressAndCancelsOnRelease) {
    engine::InputAction& gear = Action("GearUp");
    PhaseLog phases(gear);
    gear.Enable();
    Press(KeyCode::LeftShift);
    // A button passes through Started and Performed within the single frame that Press runs.
    EXPECT_EQ(phases.phases, (Phases{InputActionPhase::Started, InputActionPhase::Performed}));
    EXPECT_TRUE(gear.triggered());
    EXPECT_FLOAT_EQ(gear.ReadValue<float>(), 1.0f);

    // The key is still down, but triggered() belongs to the frame of the press and is false again
    // one frame later.
    world.Frame();
    EXPECT_FALSE(gear.triggered());
    EXPECT_EQ(phases.phases.size(), 2u);  // holding performs once

    Release(KeyCode::LeftShift);
    EXPECT_EQ(phases.phases.back(), InputActionPhase::Canceled);
    EXPECT_EQ(gear.phase(), InputActionPhase::Waiting);
    EXPECT_FLOAT_EQ(gear.ReadValue<float>(), 0.0f);
}

TEST_F(ActionTest, ContextCarriesActionControlAndValue) {
    engine::InputAction& gear = Action("GearUp");
    std::string control;
    bool pressed = false;
    // The listener runs during the frame inside Press and stores what it saw, so the checks can
    // follow afterwards. It tests c.control for null before asking for the path.
    gear.performed.AddListener([&](const engine::InputAction::CallbackContext& c) {
        control = c.control ? c.control->path() : "";
        pressed = c.ReadValueAsButton() && c.action == &gear && c.performed();
    });
    gear.Enable();
    Press(KeyCode::LeftShift);
    EXPECT_EQ(control, "leftShift");
    EXPECT_TRUE(pressed);
}

// Unlike a button, a value action performs again whenever its value moves. Traced: 0 to 0.25 gives
// Started and Performed, 0.25 to 0.75 gives Performed, an unchanged frame gives nothing, and the
// return to 0 gives Canceled.
TEST_F(ActionTest, ValueActionPerformsOnEveryChange) {
    input.ConnectGamepad();
    engine::InputAction& throttle = Action("Throttle");
    PhaseLog phases(throttle);
    throttle.Enable();
    input.GamepadAxisMove(engine::GamepadAxis::RightTrigger, 0.25f);
    world.Frame();
    input.GamepadAxisMove(engine::GamepadAxis::RightTrigger, 0.75f);
    world.Frame();
    EXPECT_FLOAT_EQ(throttle.ReadValue<float>(), 0.75f);
    world.Frame();  // no change, no call
    input.GamepadAxisMove(engine::GamepadAxis::RightTrigger, 0.0f);
    world.Frame();
    EXPECT_EQ(phases.phases, (Phases{InputActionPhase::Started, InputActionPhase::Performed,
                                     InputActionPhase::Performed, InputActionPhase::Canceled}));
}

// With two bindings active the one with the larger value wins: the trigger at 0.4 drives the
// action until W adds a 1.0, and activeControl() moves along with the value.
TEST_F(ActionTest, StrongestBindingDrivesTheAction) {
    input.ConnectGamepad();
    engine::InputAction& throttle = Action("Throttle");
    throttle.Enable();
    input.GamepadAxisMove(engine::GamepadAxis::RightTrigger, 0.4f);
    world.Frame();
    EXPECT_EQ(throttle.activeControl()->path(), "rightTrigger");
    Press(KeyCode::W);
    EXPECT_FLOAT_EQ(throttle.ReadValue<float>(), 1.0f);
    EXPECT_EQ(throttle.activeControl()->path(), "w");
}

// Keys held together in one frame, with the values that the Vector2 action Move and the float
// action Steer must then give.
struct CompositeCase {
    std::vector<KeyCode> held;
    Vector2 move;
    float steer;
};

class CompositeTest : public ActionTest, public testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTest, CompositesCombineTheirParts) {
    Action("Move").Enable();
    Action("Steer").Enable();
    // The keys go down before a single frame runs, so the composites see them together and not one
    // after another.
    for (KeyCode key : GetParam().held) input.KeyDown(key);
    world.Frame();
    EXPECT_EQ(Action("Move").ReadValue<Vector2>(), GetParam().move);
    EXPECT_FLOAT_EQ(Action("Steer").ReadValue<float>(), GetParam().steer);
}

// One over the square root of two. W and D together give (1, 1), which is scaled to length 1, so a
// diagonal is no faster than a straight move.
const float kDiagonal = 0.70710678f;
// Opposite keys cancel out: A with D gives 0 on both actions, and S with W gives (0, 0). The W and
// D row shows that Steer ignores W and still reads a full 1.
INSTANTIATE_TEST_SUITE_P(Keys, CompositeTest,
                         testing::Values(CompositeCase{{KeyCode::W}, {0, 1}, 0},
                                         CompositeCase{{KeyCode::A}, {-1, 0}, -1},
                                         CompositeCase{
                                             {KeyCode::W, KeyCode::D}, {kDiagonal, kDiagonal}, 1},
                                         CompositeCase{{KeyCode::A, KeyCode::D}, {0, 0}, 0},
                                         CompositeCase{{KeyCode::S, KeyCode::W}, {0, 0}, 0}));

// The dead zone rescales what lies outside it: 0.1 leaves the action waiting, 1.0 reads as 1, and
// -0.525 comes out as -0.5 with its sign kept. The last check allows a small tolerance for the
// rescaling arithmetic.
TEST_F(ActionTest, StickThroughItsDeadZone) {
    input.ConnectGamepad();
    engine::InputAction& look = Action("Look");
    look.Enable();
    input.GamepadAxisMove(engine::GamepadAxis::RightStickX, 0.1f);  // inside the dead zone
    world.Frame();
    EXPECT_EQ(look.phase(), InputActionPhase::Waiting);
    input.GamepadAxisMove(engine::GamepadAxis::RightStickX, 1.0f);
    world.Frame();
    EXPECT_EQ(look.ReadValue<Vector2>(), Vector2(1, 0));
    input.GamepadAxisMove(engine::GamepadAxis::RightStickX, -0.525f);  // halfway through the range
    world.Frame();
    EXPECT_NEAR(look.ReadValue<Vector2>().x, -0.5f, 1e-5f);
}

TEST_F(ActionTest, MouseDeltaReadsAsVector2) {
    engine::InputAction& look = Action("Look");
    look.Enable();
    input.MouseMove({10, 10});
    world.Frame();
    // The delta is the movement since the previous frame: (14 - 10, 7 - 10) = (4, -3). A frame
    // without movement brings it back to zero, which also returns the action to Waiting.
    input.MouseMove({14, 7});
    world.Frame();
    EXPECT_EQ(look.ReadValue<Vector2>(), Vector2(4, -3));
    world.Frame();
    EXPECT_EQ(look.ReadValue<Vector2>(), Vector2(0, 0));
    EXPECT_EQ(look.phase(), InputActionPhase::Waiting);
}

// A mismatched read returns 0 and is logged the first time, so code that polls every frame does
// not flood the log.
TEST_F(ActionTest, ReadingTheWrongKindIsAnErrorOnce) {
    engine::InputAction& look = Action("Look");
    look.Enable();
    EXPECT_FLOAT_EQ(look.ReadValue<float>(), 0.0f);
    EXPECT_FLOAT_EQ(look.ReadValue<float>(), 0.0f);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(
        log.Contains("Input action 'Look' has a Vector2 value and cannot be read as float"));
}

// Disable() cancels at once, without waiting for a frame. The log then holds Started, Performed
// and Canceled, and the later release and press must leave it at three.
TEST_F(ActionTest, DisableCancelsAnActionInProgress) {
    engine::InputAction& lookBack = Action("LookBack");
    PhaseLog phases(lookBack);
    lookBack.Enable();
    Press(KeyCode::B);
    lookBack.Disable();
    EXPECT_EQ(phases.phases.back(), InputActionPhase::Canceled);
    EXPECT_EQ(lookBack.phase(), InputActionPhase::Disabled);
    Release(KeyCode::B);
    Press(KeyCode::B);
    EXPECT_EQ(phases.phases.size(), 3u);  // nothing while disabled
}

// Enabling an action must not look like a press. A button already down is ignored until it has
// been released, and the next press counts.
TEST_F(ActionTest, ButtonHeldWhenEnabledWaitsForRelease) {
    engine::InputAction& gear = Action("GearUp");
    PhaseLog phases(gear);
    Press(KeyCode::LeftShift);
    gear.Enable();
    world.RunFrames(3);
    EXPECT_TRUE(phases.phases.empty());
    Release(KeyCode::LeftShift);
    Press(KeyCode::LeftShift);
    EXPECT_EQ(phases.phases.back(), InputActionPhase::Performed);
}

// The opposite rule to buttons: a value action takes up a key that is already down in the next
// frame, so a held throttle works without being pressed again.
TEST_F(ActionTest, ValueHeldWhenEnabledStartsAtOnce) {
    Press(KeyCode::W);
    Action("Throttle").Enable();
    world.Frame();
    EXPECT_FLOAT_EQ(Action("Throttle").ReadValue<float>(), 1.0f);
}

TEST_F(ActionTest, MapAndAssetEnableTheirActions) {
    std::vector<std::pair<engine::Object*, engine::InputActionChange>> changes;
    auto& changed = engine::InputSystem::onActionChange();
    // Declared after `changes`, so it is destroyed first, before the vector that the listener
    // writes to.
    auto owner = std::make_unique<engine::InputActionMap>();  // keeps the listener for this test
    changed.AddListener(owner.get(), [&](engine::Object* o, engine::InputActionChange c) {
        changes.emplace_back(o, c);
    });
    asset->GetActionMap(1)->Enable();
    EXPECT_TRUE(Action("Look").enabled());
    EXPECT_FALSE(Action("Steer").enabled());
    // One enabled map is enough for the asset to count as enabled, even though Steer's map is
    // still off.
    EXPECT_TRUE(asset->enabled());
    asset->Enable();
    EXPECT_TRUE(Action("Steer").enabled());
    asset->Disable();
    EXPECT_FALSE(asset->enabled());
    // Guards front() and back(), which are undefined on an empty vector. The last entry shows that
    // disabling the asset is announced map by map.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes.front().first, asset->GetActionMap(1));
    EXPECT_EQ(changes.front().second, engine::InputActionChange::ActionMapEnabled);
    EXPECT_EQ(changes.back().second, engine::InputActionChange::ActionMapDisabled);
}

// A handler may change the action that is calling it. The update has to notice that the action was
// disabled after Started and stop there.
TEST_F(ActionTest, HandlerThatDisablesTheActionStopsItsUpdate) {
    engine::InputAction& gear = Action("GearUp");
    PhaseLog phases(gear);
    gear.started.AddListener([&](const auto&) { gear.Disable(); });
    gear.Enable();
    Press(KeyCode::LeftShift);
    // Disabling cancels what was started; the performed step of that update never comes.
    EXPECT_EQ(phases.phases, (Phases{InputActionPhase::Started, InputActionPhase::Canceled}));
    EXPECT_FALSE(gear.enabled());
}

TEST_F(ActionTest, DestroyedAssetLeavesTheInputSystemAlone) {
    Action("GearUp").Enable();
    // The asset goes away while GearUp is still enabled, so the next frame would reach a destroyed
    // action if the input system held on to it.
    asset.reset();
    Press(KeyCode::LeftShift);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ActionTest, GamepadConnectedLaterJoinsTheBindings) {
    engine::InputAction& gear = Action("GearUp");
    gear.Enable();
    world.Frame();
    // The pad arrives after the action was enabled, and its layout derives from Gamepad, so a
    // binding written for the base layout has to match it.
    input.ConnectGamepad(0, "ShapePadGamepadHID");
    input.GamepadButtonDown(engine::GamepadButton::North);
    world.Frame();
    EXPECT_TRUE(gear.triggered());
    EXPECT_EQ(gear.activeControl()->device().layout(), "ShapePadGamepadHID");

    // The button is still down when the pad goes away. The action must return to Waiting without a
    // button-up event.
    input.DisconnectGamepad();
    world.Frame();
    EXPECT_EQ(gear.phase(), InputActionPhase::Waiting);
}

TEST_F(ActionTest, ActionsBuiltInCode) {
    engine::InputActionAsset built;
    engine::InputAction& move =
        built.AddActionMap("Driving").AddAction("Move", engine::InputActionType::Value, "Vector2");
    // The composite takes index 0 and its parts follow in the order added: up 1, down 2, left 3,
    // right 4. The stick binding added afterwards is 5.
    const int composite = move.AddCompositeBinding("Dpad", "Arrows")
                              .With("up", "<Keyboard>/upArrow")
                              .With("down", "<Keyboard>/downArrow")
                              .With("left", "<Keyboard>/leftArrow")
                              .With("right", "<Keyboard>/rightArrow")
                              .index();
    move.AddBinding("<Gamepad>/leftStick");
    EXPECT_EQ(composite, 0);
    EXPECT_EQ(move.GetBindingIndex(move.bindings()[2].id), 2);
    // The text lists the parts as up, left, down, right, which is not the order in which they were
    // added.
    EXPECT_EQ(move.GetBindingDisplayString(0).text, "Up Arrow/Left Arrow/Down Arrow/Right Arrow");

    // Four keys make four controls; the composite's own entry adds none. The stick joins one frame
    // after the pad connects, although the action is not enabled yet.
    EXPECT_EQ(move.controls().size(), 4u);  // no pad yet
    input.ConnectGamepad();
    world.Frame();
    EXPECT_EQ(move.controls().size(), 5u);
    EXPECT_EQ(move.controls().back()->path(), "leftStick");

    built.Enable();
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(-1, 0));
}

TEST_F(ActionTest, AssetLoadsAsAResource) {
    const testing_support::ScopedTempDir dir("busgame-actions");
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before Load reads it.
    std::ofstream(dir.File("TestActions.json")) << input_test::kActionsJson;
    engine::Resources::SetDirectory(dir.path().string());
    auto loaded = engine::Resources::Load<engine::InputActionAsset>("TestActions");
    // The resource directory and the loaded entry are shared state. They are put back before the
    // first ASSERT, since a failing ASSERT leaves the test at once.
    engine::Resources::SetDirectory("");
    engine::Resources::Remove("TestActions");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name, "TestActions");
    ASSERT_NE(loaded->FindAction("Camera/Move"), nullptr);
    // The composite entry and its four parts are counted as separate bindings.
    EXPECT_EQ(loaded->FindAction("Camera/Move")->bindings().size(), 5u);
}

TEST_F(ActionTest, AuthoringFaultsAreErrorsAndSkipped) {
    engine::InputActionAsset bad;
    bad.name = "Bad";
    // Five faults, one error each: a map without a name, an unknown action type, a composite part
    // with no composite before it, a binding with an empty path, and an id that cannot be parsed.
    bad.FromJson(nlohmann::json::parse(R"({"maps": [
        {"actions": []},
        {"name": "M", "actions": [
          {"name": "A", "type": "Sometimes", "bindings": [
            {"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
            {"path": ""},
            {"id": "not-an-id", "path": "<Keyboard>/x"}]}]}]})"));
    ASSERT_EQ(bad.actionMaps().size(), 1u);
    const engine::InputAction* a = bad.FindAction("M/A");
    ASSERT_NE(a, nullptr);
    // An unknown type falls back to Value and the action is kept. The binding with the bad id is
    // kept as well; the orphan part and the binding without a path are dropped, which leaves one.
    EXPECT_EQ(a->type(), engine::InputActionType::Value);
    ASSERT_EQ(a->bindings().size(), 1u);
    EXPECT_EQ(a->bindings()[0].path, "<Keyboard>/x");
    EXPECT_EQ(log.Errors(), 5);
}

}  // namespace
