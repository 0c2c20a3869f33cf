/*
 * Feeds timed JSON scripts and hand-pushed events to the scripted input backend and checks what
 * game code then reads from the static Input and Gamepad queries. The usual path is to load or
 * push, advance the world by frames so that the script clock moves, and then query. A frame lasts
 * 1/60 s, so event times translate into frame counts. Several tests also check the logged errors,
 * since a rejected or broken-off script reports itself there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string_view>

#include "InputTestSupport.h"
#include "ScopedTempDir.h"

namespace {

using engine::Input;
using engine::KeyCode;
using input_test::InputTest;

// The key-up is listed first but timed last, so this also shows that events play by time and not
// by position in the text. At 60 frames a second, 0.05 s is reached on frame 3 and 0.1 s on frame
// 6. Among the events that share 0.05 s, the pad is connected ahead of the button and axis events
// that need it.
TEST_F(InputTest, ScriptPlaysEventsAtTheirTimes) {
    ASSERT_TRUE(input.LoadScript(R"({"events": [
        {"time": 0.1, "type": "keyUp", "key": "W"},
        {"time": 0, "type": "keyDown", "key": "W"},
        {"time": 0.05, "type": "mouseDown", "button": 0, "x": 40, "y": 60},
        {"time": 0.05, "type": "gamepadConnect", "layout": "ShapePadGamepadHID"},
        {"time": 0.05, "type": "gamepadButtonDown", "button": "dpad/up"},
        {"time": 0.05, "type": "gamepadAxis", "axis": "leftTrigger", "value": 0.5}
    ]})",
                                 "test"));
    world.Frame();  // t = 1/60
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButton(0));
    world.RunFrames(2);  // t = 0.05
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(40, 60, 0));
    // An ASSERT, because the lines below dereference the pointer and must not run without a pad.
    ASSERT_NE(engine::Gamepad::current(), nullptr);
    EXPECT_EQ(engine::Gamepad::current()->layout(), "ShapePadGamepadHID");
    EXPECT_TRUE(engine::Gamepad::current()->button(engine::GamepadButton::DpadUp).isPressed());
    EXPECT_FLOAT_EQ(engine::Gamepad::current()->axisRaw(engine::GamepadAxis::LeftTrigger), 0.5f);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    world.RunFrames(3);  // t = 0.1
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(input.idle());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(InputTest, TargetedPressesWaitForTheirTargetAndHoldTheClock) {
    ASSERT_TRUE(input.LoadScript(R"({"events": [
        {"time": 0.1, "type": "click", "target": "Play"},
        {"time": 0.2, "type": "keyDown", "key": "W"}
    ]})",
                                 "test"));
    // Captured by reference below, so setting it to true later makes the target appear without
    // installing a new locator.
    bool shown = false;
    input.SetTargetLocator([&](std::string_view name) -> std::optional<engine::Vector2> {
        if (!shown || name != "Play") return std::nullopt;
        return engine::Vector2(300, 200);
    });
    world.RunFrames(60);  // 1 s: the click waits, and so does the key after it
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    shown = true;
    // 14 frames are about 0.233 s, just under the 0.25 s, so a press here would mean the settling
    // time was cut short.
    world.RunFrames(14);  // shown for less than the 0.25 s a target settles
    EXPECT_FALSE(Input::GetMouseButton(0));
    // -1 stands for "not seen". The loop records frame numbers because the exact frame of the
    // press is not fixed by the test; just the distances between press, release and key are.
    int pressedAt = -1, releasedAt = -1, keyAt = -1;
    for (int frame = 0; frame < 30; ++frame) {
        world.Frame();
        if (Input::GetMouseButtonDown(0)) pressedAt = frame;
        if (Input::GetMouseButtonUp(0)) releasedAt = frame;
        if (Input::GetKeyDown(KeyCode::W)) keyAt = frame;
        if (pressedAt == frame) {
            EXPECT_EQ(Input::mousePosition(), engine::Vector3(300, 200, 0));
        }
    }
    ASSERT_GE(pressedAt, 0);
    EXPECT_EQ(releasedAt, pressedAt + 1);
    // The script clock stood still while the click waited. It is authored at 0.1 s and the key at
    // 0.2 s, so the remaining 0.1 s is 6 frames, however long the wait was.
    EXPECT_EQ(keyAt, pressedAt + 6) << "0.1 s after the click, as authored";
    EXPECT_EQ(input.brokenOff(), "");
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(InputTest, ATargetThatNeverComesDropsTheRest) {
    // The wait of 2 s is 120 frames, so 110 and 130 bracket the moment of giving up without
    // pinning it to one frame. Without a locator there is nothing to wait for, and the first frame
    // already breaks the script off.
    struct Case {
        bool locator;
        int playing;  ///< frames the script still plays
        int broken;   ///< frames after which it has broken off
    };
    // Waiting 2 s, or not at all when nothing can find a target.
    for (const Case& c : {Case{true, 110, 130}, Case{false, 0, 1}}) {
        SCOPED_TRACE(c.locator);
        // Each case installs a fresh backend, so the broken-off state of the first case cannot
        // leak into the second. The fixture's own backend is not used here.
        engine::ScriptedInputBackend& script = engine::InstallScriptedInput(world);
        ASSERT_TRUE(script.LoadScript(R"({"events": [
            {"time": 0, "type": "mouseDown", "button": 0, "target": "Gone", "wait": 2},
            {"time": 0.5, "type": "keyDown", "key": "W"}
        ]})",
                                      "test"));
        if (c.locator) {
            script.SetTargetLocator(
                [](std::string_view) -> std::optional<engine::Vector2> { return std::nullopt; });
        }
        world.RunFrames(c.playing);
        EXPECT_EQ(script.brokenOff(), "");
        world.RunFrames(c.broken - c.playing);
        EXPECT_NE(script.brokenOff(), "");
        EXPECT_TRUE(script.idle());
        EXPECT_EQ(log.Errors(), 1);
        // One more second would carry the clock past the key at 0.5 s, had that event been kept.
        world.RunFrames(60);
        EXPECT_FALSE(Input::GetKey(KeyCode::W));
        // Both cases expect exactly one error, so the first one's must not be counted again.
        log.sink().Clear();
    }
}

class BadScriptTest : public InputTest, public testing::WithParamInterface<const char*> {};

// Loading is all or nothing: a text with one bad event must play none of its good ones, and must
// leave events pushed by hand untouched. W is the key to watch, since some of the texts hold a
// valid W press next to the fault.
TEST_P(BadScriptTest, IsRejectedWhole) {
    input.KeyDown(KeyCode::A);  // already pushed: stays
    EXPECT_FALSE(input.LoadScript(GetParam(), "bad.json"));
    EXPECT_EQ(log.Errors(), 1);
    world.RunFrames(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(input.idle());
}

// The second event of the two-event text lacks its time, so the valid W press before it must be
// dropped too. Key names are matched by case, which is why "w" fails, and a mouse button is not
// accepted as the key of a keyDown.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadScriptTest,
    testing::Values(
        "", "[]", R"({"events": {}})", R"({"events": [], "speed": 2})",
        R"({"events": [{"time": 0, "type": "click", "target": "Play", "x": 4, "y": 5}]})",
        R"({"events": [{"time": 0, "type": "click", "target": ""}]})",
        R"({"events": [{"time": 0, "type": "mouseUp", "button": 0, "target": "A", "wait": -1}]})",
        R"({"events": [{"time": 0, "type": "keyDown", "key": "W", "target": "A"}]})",
        R"({"events": [{"time": 0, "type": "keyDown", "key": "W"}, {"type": "keyDown", "key": "W"}]})",
        R"({"events": [{"time": -1, "type": "keyDown", "key": "W"}]})",
        R"({"events": [{"time": 0, "type": "keyDown", "key": "Mouse0"}]})",
        R"({"events": [{"time": 0, "type": "keyDown", "key": "w"}]})",
        R"({"events": [{"time": 0, "type": "jump"}]})",
        R"({"events": [{"time": 0, "type": "keyDown", "key": "W", "hold": 1}]})",
        R"({"events": [{"time": 0, "type": "mouseMove", "x": 1}]})",
        R"({"events": [{"time": 0, "type": "mouseDown", "button": 9}]})",
        R"({"events": [{"time": 0, "type": "mouseDown", "button": 0, "x": "left"}]})",
        R"({"events": [{"time": 0, "type": "gamepadConnect", "layout": "Keyboard"}]})",
        R"({"events": [{"time": 0, "type": "gamepadButtonDown", "button": "buttonMiddle"}]})",
        R"({"events": [{"time": 0, "type": "gamepadAxis", "axis": "leftStickX"}]})",
        R"({"events": [{"time": 0, "type": "touchBegin", "finger": -1, "x": 0, "y": 0}]})",
        R"({"events": [{"time": 0, "type": "acceleration", "x": 0, "y": 0}]})"));

TEST_F(InputTest, BadScriptErrorNamesTheEvent) {
    // Events are counted from 0 in the message: event 0 is complete, and the one without a type is
    // event 1.
    input.LoadScript(R"({"events": [{"time": 0, "type": "keyDown", "key": "W"}, {"time": 1}]})",
                     "drive.json");
    EXPECT_TRUE(log.Contains("Input script 'drive.json': event 1 needs a \"type\""));
}

TEST_F(InputTest, ScriptFileReplacesTheWorldsInput) {
    const testing_support::ScopedTempDir dir("busgame-input-script");
    const std::string path = dir.File("input_script_test.json");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before it is loaded.
    std::ofstream(path) << R"({"events": [{"time": 0, "type": "keyDown", "key": "Space"}]})";
    ASSERT_TRUE(engine::LoadInputScript(world, path));
    world.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(InputTest, MissingScriptFileKeepsTheInput) {
    EXPECT_FALSE(engine::LoadInputScript(world, "/nonexistent/drive.json"));
    EXPECT_TRUE(log.Contains("Input script '/nonexistent/drive.json' cannot be read"));
    Press(KeyCode::A);  // the backend installed by the fixture is still in place
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, EventsForAMissingPadAreErrors) {
    input.GamepadButtonDown(engine::GamepadButton::South, 2);
    world.Frame();
    EXPECT_TRUE(log.Contains("Input: no gamepad in slot 2"));
    EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton0));
}

// No button-up is ever pushed: the disconnect alone must produce the release, or a game would see
// the button held for good after a pad is pulled out.
TEST_F(InputTest, UnpluggedPadReleasesItsButtons) {
    input.ConnectGamepad(1);
    input.GamepadButtonDown(engine::GamepadButton::Start, 1);
    world.Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton7));
    EXPECT_EQ(engine::Gamepad::current()->name(), "Gamepad1");
    input.DisconnectGamepad(1);
    world.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton7));
    EXPECT_EQ(engine::Gamepad::current(), nullptr);
}

}  // namespace
