/*
 * Translates SDL2 key, controller button and controller axis numbers into the engine's own enums,
 * and raw axis readings into floats. The functions hold no state and don't call one another. An
 * axis event takes two steps: GamepadAxisFromSdl names the axis, then GamepadAxisValueFromSdl
 * needs that name to choose sign and range. Codes without a counterpart give KeyCode::None or an
 * empty optional, so a caller has to expect both.
 */
#include <SDL.h>

#include "engine/core/Mathf.h"
#include "engine/host/SdlInput.h"

namespace engine {

// Handles runs of consecutive codes by offset and the rest by a switch. The offset works as long
// as KeyCode lists A to Z, Alpha0 to Alpha9, F1 to F12 and Keypad1 to Keypad9 without gaps and in
// rising order; an enumerator inserted inside a run would shift the keys after it.
KeyCode KeyCodeFromSdl(int sdlKeycode) {
    // SDL's letter keycodes are the lowercase ASCII codes, with or without Shift. SDLK_d lies 3
    // above SDLK_a, so it becomes the enumerator 3 after KeyCode::A.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKeycode - SDLK_a));
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdlKeycode - SDLK_0));
    // The run stops at F12 because SDL numbers F13 and up in a separate block, so a wider range
    // would take in unrelated keys.
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdlKeycode - SDLK_F1));
    // SDL numbers the keypad 1..9 then 0.
    if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sdlKeycode - SDLK_KP_1));
    switch (sdlKeycode) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        // Keypad 0 needs its own case, since its code follows keypad 9 and so falls outside the
        // range test above.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        // Kept apart from SDLK_RETURN, so code that accepts either Enter key must test for both
        // KeyCode values.
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        // SDL's GUI keys are the Command keys on a Mac and the Windows keys on a PC keyboard; both
        // arrive as Command here.
        case SDLK_LGUI:
            return KeyCode::LeftCommand;
        case SDLK_RGUI:
            return KeyCode::RightCommand;
        default:
            return KeyCode::None;
    }
}

// Face buttons are named by their place on the pad, with A at the bottom, as on an Xbox layout.
// Buttons without a case, such as SDL's guide button, and SDL_CONTROLLER_BUTTON_INVALID give
// nullopt.
std::optional<GamepadButton> GamepadButtonFromSdl(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return std::nullopt;
    }
}

// An empty result means the reading has no engine axis and should not go on to
// GamepadAxisValueFromSdl.
std::optional<GamepadAxis> GamepadAxisFromSdl(int sdlAxis) {
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftStickX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftStickY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightStickX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightStickY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// Sticks end up in -1 to 1 and triggers in 0 to 1. A raw 32767 gives 1, -32768 gives -1 and -16384
// gives -0.5 on a horizontal axis. No dead zone is applied, so small drift around the centre
// passes through.
float GamepadAxisValueFromSdl(GamepadAxis axis, int sdlValue) {
    // The negative side has one step more; dividing by it keeps the ends at exactly -1 and 1.
    const float unit = static_cast<float>(sdlValue) / (sdlValue < 0 ? 32768.0f : 32767.0f);
    // SDL counts stick Y downwards, so the sign is flipped to make up positive: a raw -32768
    // becomes 1. Triggers rest at 0 in SDL, and a negative reading is held at 0. As the parameter
    // is an int, the clamps also catch values beyond 16 bits: 40000 would otherwise give about
    // 1.22.
    switch (axis) {
        case GamepadAxis::LeftStickY:
        case GamepadAxis::RightStickY:
            return Mathf::Clamp(-unit, -1.0f, 1.0f);
        case GamepadAxis::LeftTrigger:
        case GamepadAxis::RightTrigger:
            return Mathf::Clamp01(unit);
        default:
            return Mathf::Clamp(unit, -1.0f, 1.0f);
    }
}

}  // namespace engine
