/*
 * Checks the polled Input interface against scripted devices: keys, mouse, named axes, touches and
 * the accelerometer. Events queued on the backend become visible when the world runs a frame, and
 * down and up edges last for that one frame. Named axes also carry a smoothed value from frame to
 * frame, so many expected numbers are a rate multiplied by frames of 1/60 second. Press and
 * Release each run a frame themselves, which has to be counted in those sums. Axes added by a test
 * are shared by the project and are reset when the fixture is destroyed.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using input_test::InputTest;

// Frame length in seconds that the smoothing checks assume for world.Frame(). If the world's step
// changed, the expected values would change with it.
constexpr float kFrame = 1.0f / 60.0f;

// Follows one key through press, hold, release and idle. The down edge, the held state and the up
// edge are separate answers, and anyKey and anyKeyDown follow the same split.
TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    Press(KeyCode::W);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::anyKeyDown());

    world.Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());

    Release(KeyCode::W);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::anyKey());

    world.Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputTest, RepeatedDownEventsGiveOneEdge) {
    input.KeyDown(KeyCode::Space);
    world.Frame();
    // A second down event without a release in between leaves the key held but makes no new edge,
    // so a held key does not fire an action repeatedly.
    Press(KeyCode::Space);  // key repeat from the platform
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

// A press and release in the same frame would cancel out if both were applied at once, and polling
// code would miss the tap. The release therefore waits for the next frame.
TEST_F(InputTest, TapWithinOneFrameIsSeenDownThenUp) {
    input.KeyDown(KeyCode::C);
    input.KeyUp(KeyCode::C);
    // Events behind a delayed one wait too, which keeps their order: L was pressed after C was
    // released and must not appear before that release.
    input.KeyDown(KeyCode::L);  // after the release: waits with it
    world.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
    EXPECT_FALSE(Input::GetKey(KeyCode::L));

    world.Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::C));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::L));
}

// A mouse button can be read by index or as a KeyCode, and button events carry a position that
// updates mousePosition without a separate move.
TEST_F(InputTest, MouseButtonsAndPosition) {
    input.MouseDown(0, {120, 40});
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(120, 40, 0));

    input.MouseUp(0, {130, 45});
    world.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(130, 45, 0));
}

// Out-of-range buttons and unknown key codes read as not pressed and log nothing, unlike an axis
// name that is not set up or a bad touch index, which are errors.
TEST_F(InputTest, BadIndicesAndCodesReadIdle) {
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButtonDown(42));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_EQ(log.Errors(), 0);
}

// Scroll events within a frame add up, 1 + 2 = 3, and the count starts again from zero in the next
// frame. The axis scales the same movement by 0.1, giving 0.3.
TEST_F(InputTest, ScrollCountsPerFrame) {
    input.Scroll({0, 1});
    input.Scroll({0, 2});
    world.Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    world.Frame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

// "Horizontal" with D: sensitivity 3/s up, gravity 3/s down, snap through 0 when reversing.
TEST_F(InputTest, NamedAxisSmoothsOverFrames) {
    // Press runs one frame, so the axis has moved one step: 3 / 60 = 0.05. GetAxisRaw skips the
    // smoothing and reads 1 at once.
    Press(KeyCode::D);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3 * kFrame, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);

    // Ten frames in total, 10 * 0.05 = 0.5. After fifteen more the sum would be 1.25, but the axis
    // stops at its target of 1.
    world.RunFrames(9);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    world.RunFrames(15);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);  // held at the target

    // The release frame already falls one step, to 0.95. Nineteen more would reach 0, so thirty
    // leave room to show that the axis stays there.
    Release(KeyCode::D);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f - 3 * kFrame, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    world.RunFrames(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// After 31 frames the axis is at 1. Reversing with snap drops it to 0 and then takes one step the
// other way in the same frame, giving -0.05; without snap it would read 0.95.
TEST_F(InputTest, SnapJumpsThroughZeroWhenReversing) {
    Press(KeyCode::RightArrow);
    world.RunFrames(30);
    input.KeyUp(KeyCode::RightArrow);
    input.KeyDown(KeyCode::LeftArrow);
    world.Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3 * kFrame, 1e-5f);
}

TEST_F(InputTest, WithoutSnapReversingPassesThroughTheMiddle) {
    engine::InputAxis axis;
    axis.name = "MOTA_Steering";
    axis.negativeButton = KeyCode::A;
    axis.positiveButton = KeyCode::D;
    axis.sensitivity = 2.0f;
    axis.gravity = 1.0f;
    axis.snap = false;
    // Adds to the project-wide set of axes, which the fixture restores after the test.
    engine::InputAxes::Add(axis);

    Press(KeyCode::D);
    world.RunFrames(59);  // one second: 1
    EXPECT_FLOAT_EQ(Input::GetAxis("MOTA_Steering"), 1.0f);
    input.KeyUp(KeyCode::D);
    input.KeyDown(KeyCode::A);
    // Without snap the value comes down at the sensitivity rate: 15 frames are 0.25 s, at 2 per
    // second that is 0.5, so 1 falls to 0.5 and has not yet crossed the middle.
    world.RunFrames(15);  // 0.25 s at 2/s
    EXPECT_NEAR(Input::GetAxis("MOTA_Steering"), 0.5f, 1e-4f);
    Release(KeyCode::A);  // gravity 1/s from 0.5 - 1/30
    // With no key held, gravity takes over in the release frame: 0.5 - 1/60, about 0.483.
    EXPECT_NEAR(Input::GetAxis("MOTA_Steering"), 0.5f - kFrame, 1e-4f);
}

// Two opposite keys give a target of 0, so neither the raw nor the smoothed value moves.
TEST_F(InputTest, BothButtonsCancelOut) {
    input.KeyDown(KeyCode::W);
    input.KeyDown(KeyCode::S);
    world.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// The dead zone hides small values from the reader but does not stop the smoothing underneath.
// After one frame the value is 0.001, below 0.0015, and reads 0; after two it is 0.002 and reads
// in full. If the hidden value were reset each time, the axis could never leave the zone.
TEST_F(InputTest, DeadZoneAndInvert) {
    engine::InputAxis axis;
    axis.name = "MOTA_Brake";
    axis.negativeButton = KeyCode::S;
    axis.sensitivity = 0.06f;  // 0.001 per frame: below the dead zone at first
    axis.dead = 0.0015f;
    axis.invert = true;
    engine::InputAxes::Add(axis);

    Press(KeyCode::S);
    EXPECT_FLOAT_EQ(Input::GetAxis("MOTA_Brake"), 0.0f);
    // The negative button gives -1, which invert turns into 1. The raw value is not held back by
    // the smoothing.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("MOTA_Brake"), 1.0f);  // inverted
    world.Frame();
    EXPECT_NEAR(Input::GetAxis("MOTA_Brake"), 0.002f, 1e-6f);
}

// Two moves in one frame count as their total from the last frame's position: x 100 to 130 is 30
// and y 100 to 90 is -10. Scaled by 0.1 they read 3 and -1, and a still frame reads 0.
TEST_F(InputTest, MouseAxesFollowThisFramesMovement) {
    input.MouseMove({100, 100});
    world.Frame();
    input.MouseMove({110, 95});
    input.MouseMove({130, 90});
    world.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -1.0f);
    world.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

// Keys and the stick both feed "Horizontal". Largest means largest in size, since -0.6 from the
// stick wins over 0 from the idle keys. The stick value arrives whole in its first frame, without
// smoothing.
TEST_F(InputTest, EntriesOfOneNameReadTheLargest) {
    input.ConnectGamepad();
    input.GamepadAxisMove(engine::GamepadAxis::LeftStickX, -0.6f);
    world.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);

    input.GamepadAxisMove(engine::GamepadAxis::LeftStickX, 0.1f);  // inside the stick's dead zone
    world.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// An axis name also works as a button, through the keys or pad buttons set for it. The pad's South
// button appears as JoystickButton0 as well.
TEST_F(InputTest, ButtonsByAxisName) {
    Press(KeyCode::LeftControl);
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_TRUE(Input::GetButton("Fire1"));
    Release(KeyCode::LeftControl);
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));

    input.ConnectGamepad();
    input.GamepadButtonDown(engine::GamepadButton::South);
    world.Frame();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
}

// Three reads through different calls share one error, so polling a misspelled name does not fill
// the log.
TEST_F(InputTest, UnknownAxisReadsZeroAndLogsOnce) {
    EXPECT_FLOAT_EQ(Input::GetAxis("MOTA_Throttle"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("MOTA_Throttle"), 0.0f);
    EXPECT_FALSE(Input::GetButton("MOTA_Throttle"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("Input axis 'MOTA_Throttle' is not set up"));
}

TEST_F(InputTest, AxesAddedLaterReachARunningWorld) {
    world.Frame();
    engine::InputAxis axis;
    axis.name = "MOTA_Nos";
    axis.positiveButton = KeyCode::F;
    // One frame's step is 1000 / 60, far above 1, so the axis reaches its target in the frame that
    // Press runs.
    axis.sensitivity = 1000;
    engine::InputAxes::Add(axis);
    Press(KeyCode::F);
    EXPECT_FLOAT_EQ(Input::GetAxis("MOTA_Nos"), 1.0f);
}

// GetTouch takes a position in the list of touches, not a finger id, so finger 3 is touch 0 here.
TEST_F(InputTest, TouchesReportEachPhaseOnce) {
    input.ConnectTouchscreen();
    input.TouchBegin(3, {10, 20});
    world.Frame();
    EXPECT_TRUE(Input::touchSupported());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    world.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);

    // The delta is the step since the last frame, (5, 10), while rawPosition keeps the point where
    // the touch began.
    input.TouchMove(3, {15, 30});
    world.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 10));
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(10, 20));

    // An ended touch is still listed for one frame so that its Ended phase can be read, and is
    // gone in the next.
    input.TouchEnd(3, {15, 30});
    world.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    world.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// As with keys, a touch that begins and ends within one frame is spread over two, so both phases
// can be seen.
TEST_F(InputTest, TapOfOneFrameKeepsItsBeginning) {
    input.TouchBegin(0, {1, 1});
    input.TouchEnd(0, {1, 1});
    world.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    world.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

// A bad index logs an error and returns a default Touch, so a caller should check touchCount()
// first.
TEST_F(InputTest, TouchOutOfRangeIsAnErrorAndADefault) {
    const engine::Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log.Contains("Input.GetTouch: index 2 is out of range (0 touches)"));
}

// Being connected and being enabled are separate. The sample delivered before enabling reads as
// zero.
TEST_F(InputTest, AccelerometerReadsOnlyWhileEnabled) {
    EXPECT_FALSE(Input::accelerometerPresent());
    input.ConnectAccelerometer();
    input.Accelerate({0.25f, -1, 0});
    world.Frame();
    ASSERT_TRUE(Input::accelerometerPresent());
    EXPECT_FALSE(Input::accelerometerEnabled());
    EXPECT_EQ(Input::acceleration(), engine::Vector3::zero());

    Input::SetAccelerometerEnabled(true);
    // No frame runs after enabling, yet the earlier sample can be read at once.
    EXPECT_EQ(Input::acceleration(), engine::Vector3(0.25f, -1, 0));
    ASSERT_NE(engine::Accelerometer::current(), nullptr);
    EXPECT_TRUE(engine::Accelerometer::current()->enabled());
}

// Reading input must not add an InputSystem to a world that has none, either at the read or in the
// frame after it.
TEST(InputWithoutSystem, ReadsIdleAndCreatesNothing) {
    engine::World world;
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(engine::Mouse::current(), nullptr);
    world.Frame();
    EXPECT_EQ(world.FindSystem<engine::InputSystem>(), nullptr);
}

// No world exists here at all, so the static calls have to cope with having nothing to ask.
TEST(InputWithoutWorld, EverythingReadsIdle) {
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3::zero());
    EXPECT_EQ(engine::Keyboard::current(), nullptr);
}

}  // namespace

namespace {

// A kept handle reads what the name reads, follows a configuration that changes under it (an
// axis added after the first read, removed later) and reads 0 for a name that is not set up.
TEST_F(InputTest, AKeptAxisHandleReadsLikeItsNameAcrossConfigurationChanges) {
    // Both handles are made before the configuration changes, and "Custom" names no axis yet, so a
    // handle cannot settle for good on what it finds first.
    const engine::InputAxisHandle horizontal("Horizontal");
    const engine::InputAxisHandle custom("Custom");
    Press(KeyCode::D);
    EXPECT_FLOAT_EQ(Input::GetAxis(horizontal), Input::GetAxis("Horizontal"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(horizontal), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(custom), 0.0f);

    engine::InputAxis axis;
    axis.name = "Custom";
    axis.positiveButton = KeyCode::D;
    engine::InputAxes::Add(axis);
    // D has been down since before the axis was added, and one frame is enough for the new entry
    // to pick it up without another press.
    world.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(custom), 1.0f);
    // Adding an entry must not make an older handle point at a different axis.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(horizontal), 1.0f);

    engine::InputAxes::Remove("Custom");
    world.Frame();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw(custom), 0.0f);
}

}  // namespace
