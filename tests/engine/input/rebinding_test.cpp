/*
 * Exercises interactive rebinding, where an operation waits for the next control that fits a
 * binding and stores its path as that binding's override. Most of the flow runs through one helper
 * that disables the action, starts the operation and enables the action again from the completion
 * or cancel handler. Tests then push input, run frames and look at the handler counts, the
 * operation's state and the binding. The last test leaves the shared fixture and builds two worlds
 * of its own, to end one while an operation is still waiting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ActionTestSupport.h"
#include "engine/input/InputActionRebindingOperation.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputActionRebindingOperation;
using engine::KeyCode;
using input_test::ActionTest;

/// The rebind widget's way: disable, rebind, and on either outcome enable again and dispose.
class RebindTest : public ActionTest {
  protected:
    // The action is disabled first because Start refuses an enabled one, and the handlers are set
    // before Start so that no outcome is missed. They hold the action and the fixture by
    // reference, so a test that destroys the action during the wait has to replace the cancel
    // handler first.
    std::shared_ptr<InputActionRebindingOperation> Rebind(engine::InputAction& action,
                                                          int binding) {
        action.Disable();
        auto op = action.PerformInteractiveRebinding(binding);
        op->OnComplete([&action, this](InputActionRebindingOperation& o) {
              ++completions;
              action.Enable();
              o.Dispose();
          })
            .OnCancel([&action, this](InputActionRebindingOperation& o) {
                ++cancels;
                action.Enable();
                o.Dispose();
            })
            .Start();
        return op;
    }
    int completions = 0;
    int cancels = 0;
};

TEST_F(RebindTest, CompletesFromTheNextMatchingControl) {
    engine::InputAction& gear = Action("GearUp");
    gear.Enable();
    input_test::PhaseLog phases(gear);
    auto op = Rebind(gear, 0);
    EXPECT_TRUE(op->started());
    EXPECT_EQ(op->expectedControlType(), "");
    // Frames without input must not complete the operation.
    world.RunFrames(3);
    EXPECT_EQ(completions, 0);

    Press(KeyCode::K);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(op->completed());
    EXPECT_EQ(op->selectedControlPath(), "<Keyboard>/k");
    EXPECT_EQ(gear.bindings()[0].overridePath, "<Keyboard>/k");
    // The override lies beside the authored path and does not replace it, so clearing the override
    // can bring the default back.
    EXPECT_EQ(gear.bindings()[0].path, "<Keyboard>/leftShift");
    EXPECT_TRUE(gear.enabled());

    // The key that completed the rebind is still down: it must come up before it counts.
    world.Frame();
    EXPECT_TRUE(phases.phases.empty());
    Release(KeyCode::K);
    Press(KeyCode::K);
    EXPECT_TRUE(gear.triggered());
    Press(KeyCode::L);
    EXPECT_EQ(completions, 1);  // disposed: nothing more is bound
    // The authored key no longer triggers the action while an override is set.
    Press(KeyCode::LeftShift);
    EXPECT_FALSE(gear.triggered());
}

TEST_F(RebindTest, ControlHeldBeforeTheStartDoesNotCount) {
    engine::InputAction& gear = Action("GearUp");
    Press(KeyCode::J);
    // The returned pointer is dropped, yet the operation goes on to complete below: a caller need
    // not keep it alive while it runs.
    Rebind(gear, 0);
    world.RunFrames(2);
    // J went down before the start, so neither holding it nor letting it go may be taken as the
    // choice.
    Release(KeyCode::J);
    EXPECT_EQ(completions, 0);
    Press(KeyCode::Semicolon);
    EXPECT_EQ(gear.bindings()[0].overridePath, "<Keyboard>/semicolon");
}

TEST_F(RebindTest, EscapeCancelsAndLeavesTheActionAsBefore) {
    engine::InputAction& gear = Action("GearUp");
    gear.Enable();
    auto op = Rebind(gear, 0);
    // Escape is a keyboard key like K, but it ends the operation instead of being bound.
    Press(KeyCode::Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(op->canceled());
    EXPECT_FALSE(gear.bindings()[0].hasOverrides());
    EXPECT_TRUE(gear.enabled());
    EXPECT_EQ(gear.phase(), engine::InputActionPhase::Waiting);

    Release(KeyCode::Escape);
    // With no override stored, the authored key must work again, which also proves that the cancel
    // handler enabled the action.
    Press(KeyCode::LeftShift);
    EXPECT_TRUE(gear.triggered());
}

TEST_F(RebindTest, CancelFromCodeRunsTheCancelHandlerOnce) {
    engine::InputAction& gear = Action("GearUp");
    auto op = Rebind(gear, 0);
    op->Cancel();
    // The second call finds the operation already canceled and must not run the handler again,
    // which would enable the action and dispose twice.
    op->Cancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(gear.enabled());
    Press(KeyCode::K);
    EXPECT_FALSE(gear.bindings()[0].hasOverrides());
}

TEST_F(RebindTest, DisposedOperationBindsNothingAndCallsNothing) {
    engine::InputAction& gear = Action("GearUp");
    auto op = Rebind(gear, 0);
    op->Dispose();
    Press(KeyCode::K);
    // K would have completed a live operation and Escape would have canceled it, so the sum of 0
    // covers both handlers.
    Press(KeyCode::Escape);
    EXPECT_EQ(completions + cancels, 0);
    EXPECT_FALSE(op->started());
    EXPECT_FALSE(gear.bindings()[0].hasOverrides());
}

TEST_F(RebindTest, EnabledActionCannotBeRebound) {
    engine::InputAction& gear = Action("GearUp");
    gear.Enable();
    // Goes around the Rebind helper, which would disable the action first and hide the error.
    auto op = gear.PerformInteractiveRebinding(0);
    op->Start();
    EXPECT_FALSE(op->started());
    EXPECT_TRUE(log.Contains("Cannot rebind action 'GearUp' while it is enabled"));
    Press(KeyCode::K);
    EXPECT_FALSE(gear.bindings()[0].hasOverrides());
}

TEST_F(RebindTest, BadTargetsAreErrors) {
    auto op = Action("Move").PerformInteractiveRebinding(0);  // the composite itself
    op->Start();
    EXPECT_FALSE(op->started());
    // The index lies beyond the action's bindings. The refusal comes from Start, so the operation
    // is still returned and can be asked for its state.
    auto far = Action("GearUp").PerformInteractiveRebinding(9);
    far->Start();
    EXPECT_FALSE(far->started());
    // Built by hand and not by PerformInteractiveRebinding, it has a valid action and binding and
    // still does not start. Each of the three refusals logs one error.
    InputActionRebindingOperation loose;
    loose.WithAction(&Action("GearUp")).WithTargetBinding(0).Start();
    EXPECT_FALSE(loose.started());
    EXPECT_EQ(log.Errors(), 3);
}

TEST_F(RebindTest, ActionGoneWhileWaitingCancels) {
    auto op = Rebind(Action("GearUp"), 0);
    op->OnCancel(nullptr);  // the widget that would enable the action went with it
    // Destroys the action while the operation waits. The cancel is noticed in the next frame, not
    // at this point, so the frame below is needed.
    asset.reset();
    world.Frame();
    EXPECT_TRUE(op->canceled());
    EXPECT_TRUE(log.Contains("Rebinding canceled: its action is gone"));
}

TEST_F(RebindTest, ExcludedControlsAreIgnored) {
    engine::InputAction& gear = Action("GearUp");
    auto op = gear.PerformInteractiveRebinding(0);
    // An exclusion can name a whole device, as here, or a single control, as in the next call.
    // Excluded input does not end the wait: N is still taken afterwards.
    op->WithControlsExcluding("<Mouse>")
        .WithControlsExcluding("<Keyboard>/space")
        .OnComplete([&](InputActionRebindingOperation&) { ++completions; })
        .Start();
    input.MouseDown(0, {5, 5});
    input.KeyDown(KeyCode::Space);
    world.Frame();
    EXPECT_EQ(completions, 0);
    Press(KeyCode::N);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(op->selectedControlPath(), "<Keyboard>/n");
}

// One row of the table: the binding to rebind, the control type it should ask for, the input
// pushed within a single frame, and the path that should come out.
struct MatchCase {
    const char* action;
    int binding;
    const char* expectedType;
    std::function<void(engine::ScriptedInputBackend&)> act;
    const char* bound;  ///< empty: nothing fits
};

class RebindMatchTest : public RebindTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(RebindMatchTest, TakesTheFirstControlOfTheExpectedType) {
    const MatchCase& c = GetParam();
    // The pad is connected and seen by a frame before the operation starts, so its arrival is not
    // part of the input being matched.
    input.ConnectGamepad(0, "ShapePadGamepadHID");
    world.Frame();
    engine::InputAction& action = Action(c.action);
    auto op = Rebind(action, c.binding);
    EXPECT_EQ(op->expectedControlType(), c.expectedType);
    c.act(input);
    world.Frame();
    EXPECT_EQ(op->selectedControlPath(), c.bound);
    // When nothing fits, the selected path and the override must both be empty, so the same two
    // checks serve the failing rows.
    EXPECT_EQ(action.bindings()[c.binding].overridePath, c.bound);
}

// The expected type decides what one movement yields: the left stick pushed fully up gives
// "leftStick" for GearUp, which asks for no type, but "leftStick/up" for Move, which wants a
// button. In the last row a deflection of 0.3 is too small to be taken, while 0.8 on a trigger is
// enough.
INSTANTIATE_TEST_SUITE_P(
    Controls, RebindMatchTest,
    testing::Values(
        MatchCase{"GearUp", 1, "", [](auto& in) { in.GamepadButtonDown(GamepadButton::South); },
                  "<ShapePadGamepadHID>/buttonSouth"},
        MatchCase{"GearUp", 1, "", [](auto& in) { in.GamepadButtonDown(GamepadButton::DpadUp); },
                  "<ShapePadGamepadHID>/dpad/up"},
        MatchCase{"GearUp", 1, "",
                  [](auto& in) { in.GamepadAxisMove(GamepadAxis::LeftStickY, 1.0f); },
                  "<ShapePadGamepadHID>/leftStick"},
        MatchCase{"Move", 1, "Button",
                  [](auto& in) { in.GamepadAxisMove(GamepadAxis::LeftStickY, 1.0f); },
                  "<ShapePadGamepadHID>/leftStick/up"},
        MatchCase{"Move", 2, "Button",
                  [](auto& in) {
                      // Pointer movement is not a button, so it must not be bound to one direction
                      // of Move.
                      in.MouseMove({300, 200});
                  },
                  ""},
        MatchCase{"Steer", 1, "Axis",
                  [](auto& in) { in.GamepadAxisMove(GamepadAxis::LeftTrigger, 0.8f); },
                  "<ShapePadGamepadHID>/leftTrigger"},
        MatchCase{"Look", 1, "Vector2",
                  [](auto& in) {
                      // The key goes down in the same frame as the stick moves but is no Vector2,
                      // so it must be passed over and not end the search.
                      in.KeyDown(KeyCode::K);
                      in.GamepadAxisMove(GamepadAxis::RightStickX, -1.0f);
                  },
                  "<ShapePadGamepadHID>/rightStick"},
        MatchCase{"Look", 1, "Vector2",
                  [](auto& in) { in.GamepadAxisMove(GamepadAxis::RightStickX, 0.3f); }, ""}));

// The display text comes from the layout of the pad that was bound, so the east button reads
// "Circle" here, while the control path keeps its neutral name.
TEST_F(RebindTest, ReboundPadButtonShowsItsPadsName) {
    input.ConnectGamepad(0, "ShapePadGamepadHID");
    world.Frame();
    Rebind(Action("GearUp"), 1);
    input.GamepadButtonDown(GamepadButton::East);
    world.Frame();
    const engine::BindingDisplayString shown = Action("GearUp").GetBindingDisplayString(1);
    EXPECT_EQ(shown.text, "Circle");
    EXPECT_TRUE(engine::InputSystem::IsFirstLayoutBasedOnSecond(shown.deviceLayoutName,
                                                                "ShapePadGamepadHID"));
    EXPECT_EQ(shown.controlPath, "buttonEast");
}

}  // namespace

namespace {

TEST(RebindAcrossWorlds, OperationRunningWhenItsWorldEndsIsDisposed) {
    auto asset = input_test::MakeActions();
    engine::InputAction& gear = *asset->FindAction("GearUp");
    int calls = 0;
    // The operation and the asset are declared outside the inner scope so that they outlive the
    // world. The end of the world is then the sole reason for the operation to stop.
    std::shared_ptr<InputActionRebindingOperation> op;
    {
        engine::World world;
        engine::InstallScriptedInput(world);
        op = gear.PerformInteractiveRebinding(0);
        op->OnComplete([&](InputActionRebindingOperation&) { ++calls; })
            .OnCancel([&](InputActionRebindingOperation&) { ++calls; })
            .Start();
        world.Frame();
    }
    EXPECT_FALSE(op->started());

    // The handlers may hold what the old world destroyed: the next world never calls them.
    engine::World next;
    engine::ScriptedInputBackend& input = engine::InstallScriptedInput(next);
    input.KeyDown(KeyCode::K);
    next.Frame();
    // K tries the completion path and Escape the cancel path, so a leftover listener of either
    // kind would raise the count.
    input.KeyDown(KeyCode::Escape);
    next.Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(gear.bindings()[0].hasOverrides());
}

}  // namespace
