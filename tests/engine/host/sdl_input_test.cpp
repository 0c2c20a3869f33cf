/*
 * Follows input from SDL to the engine: first the key, button and axis mappings, then
 * SdlEventTranslator, which appends InputEvents to a vector, and last SdlInputBackend, which
 * passes a shared queue to the InputSystem during a world frame. Most translator tests fill in
 * SDL_Event values by hand and need no window or device, while VirtualPad goes through SDL's real
 * event queue. The translator remembers the surface size, the held left button and the connected
 * pads, so the order of events matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestWorld.h"
#include "engine/host/SdlInput.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;
using engine::Vector2;

// Checks the ends of the letter, digit and function key ranges, where a shifted range would show.
// SDL places keypad 0 after keypad 9, unlike the digits, so KP_0 needs its own case beside KP_1
// and KP_9.
TEST(SdlKeys, KeycodesMapToTheEngineKeys) {
    const struct {
        int sdl;
        KeyCode key;
    } cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_w, KeyCode::W},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_1, KeyCode::Keypad1},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RGUI, KeyCode::RightCommand},
        {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_QUOTE, KeyCode::Quote},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_CAPSLOCK, KeyCode::CapsLock},
        // Keys the engine has no code for.
        {SDLK_F13, KeyCode::None},
        {SDLK_MUTE, KeyCode::None},
        {SDLK_KP_EQUALS, KeyCode::None},
        {0, KeyCode::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::KeyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlKeys, EveryKeyboardCodeHasAnSdlKey) {
    // Each engine keyboard key is reachable from some SDL key, so no key is dead in a window.
    std::vector<bool> reached(engine::kKeyCodeCount, false);
    // Keys without a character, such as arrows and function keys, have keycodes made from their
    // scancode. Printable keys use the character itself (SDLK_a is 97), so the second loop over
    // ASCII is needed to reach them.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int sdl = SDL_SCANCODE_TO_KEYCODE(scancode);
        // The KeyCode value is the index, so every result, None included, must lie below
        // kKeyCodeCount.
        reached[static_cast<size_t>(engine::KeyCodeFromSdl(sdl))] = true;
    }
    for (int ascii = 0; ascii < 128; ++ascii)
        reached[static_cast<size_t>(engine::KeyCodeFromSdl(ascii))] = true;
    for (int code = 1; code < engine::kKeyCodeCount; ++code) {
        const auto key = static_cast<KeyCode>(code);
        // KeyCode also has values that are not keyboard keys, and no SDL keycode has to lead to
        // those.
        if (!engine::IsKeyboardKey(key)) continue;
        EXPECT_TRUE(reached[static_cast<size_t>(code)]) << engine::KeyCodeName(key);
    }
}

TEST(SdlKeys, PadButtonsAndAxesMapToThePadLayout) {
    EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_A), GamepadButton::South);
    EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_Y), GamepadButton::North);
    EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_BACK), GamepadButton::Select);
    EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
              GamepadButton::DpadLeft);
    // Buttons without a place in the engine's layout give nullopt, so a caller can tell them from
    // a real button.
    EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_GUIDE), std::nullopt);
    EXPECT_EQ(engine::GamepadButtonFromSdl(SDL_CONTROLLER_BUTTON_TOUCHPAD), std::nullopt);
    EXPECT_EQ(engine::GamepadAxisFromSdl(SDL_CONTROLLER_AXIS_TRIGGERRIGHT),
              GamepadAxis::RightTrigger);
    EXPECT_EQ(engine::GamepadAxisFromSdl(SDL_CONTROLLER_AXIS_INVALID), std::nullopt);

    // Sticks read up as positive, SDL reads them down as positive; ends stay exact.
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(GamepadAxis::LeftStickY, -32768), 1.0f);
    // The raw range is lopsided: -32768 / 32767 is about -1.00003, so one divisor without a clamp
    // would miss an exact end.
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(GamepadAxis::LeftStickY, 32767), -1.0f);
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(GamepadAxis::RightStickX, 32767), 1.0f);
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(GamepadAxis::RightStickX, -32768), -1.0f);
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(GamepadAxis::LeftStickX, 0), 0.0f);
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(GamepadAxis::LeftTrigger, 32767), 1.0f);
    // A trigger runs from 0 to 1 and is not mirrored, so a slightly negative raw value becomes 0.
    EXPECT_FLOAT_EQ(engine::GamepadAxisValueFromSdl(GamepadAxis::LeftTrigger, -5), 0.0f);
}

// Feeds events to one translator and gathers the results in out. Translate appends and does not
// clear, so a test that checks step by step empties out itself.
class Translator : public ::testing::Test {
  protected:
    // A 640 × 360 window on a screen of twice its density.
    Translator() { translator.SetSurface(640, 360, 1280, 720); }

    // SDL_Event is a union, so the position must go into the member that belongs to the type:
    // motion for moves, button for presses and releases.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // A non-zero repeat marks a key-down that the system sends while the key is held.
    SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    std::vector<InputEventType> Types() const {
        std::vector<InputEventType> types;
        for (const InputEvent& e : out) types.push_back(e.type);
        return types;
    }

    engine::SdlEventTranslator translator;
    std::vector<InputEvent> out;
};

TEST_F(Translator, PositionsBecomeDrawablePixelsFromTheBottom) {
    // Window points are scaled by 1280 / 640 = 2 and y is turned over from the last pixel row,
    // 719. So (320, 180) gives x = 640 and y = 719 - 360 = 359, and the top row is 719, not 720.
    EXPECT_EQ(translator.ToScreen(0, 0), Vector2(0.0f, 719.0f));
    EXPECT_EQ(translator.ToScreen(320, 180), Vector2(640.0f, 359.0f));
    ASSERT_TRUE(translator.Translate(Mouse(SDL_MOUSEMOTION, 10, 350), out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::MouseMove);
    EXPECT_EQ(out[0].position, Vector2(20.0f, 19.0f));
}

TEST_F(Translator, LeftButtonIsAlsoFingerZero) {
    using T = InputEventType;
    // A press first reports where the mouse is, then the button, then the finger, so the touch is
    // out[2]. Its y is 719 - 2 * 100 = 519.
    translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), out);
    EXPECT_EQ(Types(), (std::vector<T>{T::MouseMove, T::MouseButtonDown, T::TouchBegin}));
    EXPECT_EQ(out[2].index, 0);
    EXPECT_EQ(out[2].position, Vector2(200.0f, 519.0f));
    EXPECT_TRUE(translator.leftButtonHeld());

    out.clear();
    // While the left button is held, a move also drags the finger.
    translator.Translate(Mouse(SDL_MOUSEMOTION, 110, 100), out);
    EXPECT_EQ(Types(), (std::vector<T>{T::MouseMove, T::TouchMove}));

    out.clear();
    translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 110, 100), out);
    EXPECT_EQ(Types(), (std::vector<T>{T::MouseMove, T::MouseButtonUp, T::TouchEnd}));
    EXPECT_FALSE(translator.leftButtonHeld());

    // Other buttons and a plain move are the mouse alone.
    out.clear();
    translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), out);
    // The right button does not count as a finger, so the move after it yields no TouchMove.
    translator.Translate(Mouse(SDL_MOUSEMOTION, 6, 6), out);
    EXPECT_EQ(Types(), (std::vector<T>{T::MouseMove, T::MouseButtonDown, T::MouseMove}));
    EXPECT_EQ(out[1].index, 1);
}

TEST_F(Translator, ButtonIndicesFollowTheEngineOrder) {
    // SDL numbers the middle button 2 and the right one 3, while the engine has right 1 and middle
    // 2. Subtracting one from SDL's number would swap them.
    const struct {
        Uint8 sdl;
        int index;
    } cases[] = {{SDL_BUTTON_LEFT, 0},
                 {SDL_BUTTON_RIGHT, 1},
                 {SDL_BUTTON_MIDDLE, 2},
                 {SDL_BUTTON_X1, 3},
                 {SDL_BUTTON_X2, 4}};
    for (const auto& c : cases) {
        out.clear();
        translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 1, 1, c.sdl), out);
        ASSERT_GE(out.size(), 2u);
        // The first event is the mouse move that comes with any button, so the button itself is
        // out[1].
        EXPECT_EQ(out[1].index, c.index);
    }
}

TEST_F(Translator, RepeatsAndUnknownKeysAreDropped) {
    translator.Translate(Key(SDL_KEYDOWN, SDLK_w), out);
    translator.Translate(Key(SDL_KEYDOWN, SDLK_w, 1), out);
    translator.Translate(Key(SDL_KEYDOWN, SDLK_MUTE), out);
    translator.Translate(Key(SDL_KEYUP, SDLK_w), out);
    // Of four events two remain: the repeat and the key without an engine code add nothing.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, InputEventType::KeyDown);
    EXPECT_EQ(out[0].key, KeyCode::W);
    EXPECT_EQ(out[1].type, InputEventType::KeyUp);
}

TEST_F(Translator, WheelReadsUpPositiveEvenWhenFlipped) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    translator.Translate(e, out);
    // A flipped wheel reports its amounts with the sign turned round, so -2 here means two steps
    // up.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.preciseY = -2.0f;
    translator.Translate(e, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].delta, Vector2(0.0f, 1.0f));
    EXPECT_EQ(out[1].delta, Vector2(0.0f, 2.0f));
}

TEST_F(Translator, OtherEventsAndUnknownPadsAreNotInput) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // The result says whether the event is of a kind the translator handles, not whether it
    // produced input. A window event gives false; controller events from the unknown pad 42 give
    // true but add nothing.
    EXPECT_FALSE(translator.Translate(e, out));
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 42;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    EXPECT_TRUE(translator.Translate(e, out));
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = 42;
    EXPECT_TRUE(translator.Translate(e, out));
    EXPECT_TRUE(out.empty());
}

/// A pad made in software: SDL's controller events without a device.
class VirtualPad : public ::testing::Test {
  protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << "no game controller support: " << SDL_GetError();
        // Set before the second possible skip, because TearDown runs after a skip too and must
        // then close the subsystem.
        started = true;
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device < 0) GTEST_SKIP() << "no virtual pads: " << SDL_GetError();
    }
    void TearDown() override {
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        // Pumping after the detach lets the translator handle the removal while the controller
        // subsystem is still running.
        Pump();
        if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Empties SDL's whole queue into the translator. Events other than pad events may pass through
    // as well, and the translator sorts them out.
    void Pump() {
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) translator.Translate(e, out);
    }

    bool started = false;
    // SDL's device index, or -1 while no pad is attached.
    int device = -1;
    engine::SdlEventTranslator translator;
    std::vector<InputEvent> out;
};

TEST_F(VirtualPad, ConnectsOnceThenReportsButtonsAndAxesInItsSlot) {
    Pump();
    int connects = 0;
    for (const InputEvent& e : out) connects += e.type == InputEventType::GamepadConnect;
    // Without a mapping SDL treats the pad as a plain joystick and sends no controller events, so
    // there is nothing to test.
    if (connects == 0) GTEST_SKIP() << "SDL gave the virtual pad no controller mapping";
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(translator.connectedPads(), 1);
    EXPECT_EQ(out[0].index, 0);
    EXPECT_EQ(out[0].layout, "Gamepad");

    // SDL finds a joystick by instance id only when it is open, so a non-null result also shows
    // that the pad was opened on connecting.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    out.clear();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    // The virtual values are only stored until an update turns them into events, so this must come
    // before Pump.
    SDL_GameControllerUpdate();
    Pump();
    bool pressed = false, pushedUp = false;
    // Looks through all events instead of fixed positions, since the order of button and axis
    // events is not part of the check. The raw -32768 on the stick must arrive as exactly 1,
    // meaning up.
    for (const InputEvent& e : out) {
        pressed |= e.type == InputEventType::GamepadButtonDown && e.button == GamepadButton::South;
        pushedUp |= e.type == InputEventType::GamepadAxisMove &&
                    e.axis == GamepadAxis::LeftStickY && e.value == 1.0f;
    }
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(pushedUp);

    out.clear();
    SDL_JoystickDetachVirtual(device);
    // Keeps TearDown from detaching the same pad twice.
    device = -1;
    Pump();
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().type, InputEventType::GamepadDisconnect);
    EXPECT_EQ(translator.connectedPads(), 0);
}

class Backend : public testing_support::WorldTest {};

TEST_F(Backend, QueuedEventsReachTheInputSystemOnce) {
    // The test and the backend share the queue: the test fills it as a host would, and the backend
    // empties it during the world's frame.
    auto queue = std::make_shared<engine::InputEventQueue>();
    world.System<engine::InputSystem>().SetBackend(
        std::make_unique<engine::SdlInputBackend>(queue));
    InputEvent down;
    down.type = InputEventType::KeyDown;
    down.key = KeyCode::Space;
    queue->events.push_back(down);
    // Cleared first, so that true after the frame shows the backend has read the queue.
    queue->polled = false;
    world.Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(queue->events.empty());
    EXPECT_TRUE(queue->polled);
    world.Frame();
    // No new event came, so the press is over as an event, but the key counts as held until a
    // KeyUp arrives.
    EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Space));
}

TEST_F(Backend, MouseAsFingerDrivesTouchesAndTheMouse) {
    auto queue = std::make_shared<engine::InputEventQueue>();
    world.System<engine::InputSystem>().SetBackend(
        std::make_unique<engine::SdlInputBackend>(queue));
    engine::SdlEventTranslator translator;
    // Window and drawable are the same size, so only y changes: 719 - 700 = 19.
    translator.SetSurface(1280, 720, 1280, 720);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 700;
    translator.Translate(e, queue->events);
    world.Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, Vector2(100.0f, 19.0f));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));

    // Only the type changes; button and position are still those of the press.
    e.type = SDL_MOUSEBUTTONUP;
    translator.Translate(e, queue->events);
    world.Frame();
    // An ended touch stays visible for one frame, so the game can see it, and is gone in the next.
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    world.Frame();
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

}  // namespace
