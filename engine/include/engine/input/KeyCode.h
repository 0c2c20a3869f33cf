#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// Physical keys, mouse buttons and gamepad buttons as the classic input reads them.
/// Mouse0..Mouse6 are the mouse buttons (left, right, middle, back, forward, then extras);
/// JoystickButton0..9 are any gamepad's south, east, west and north face buttons, left and
/// right shoulders, select, start and the left and right stick presses.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Pause,
    Escape,
    Space,
    Quote,
    Comma,
    Minus,
    Period,
    Slash,
    Semicolon,
    Equals,
    LeftBracket,
    Backslash,
    RightBracket,
    BackQuote,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    CapsLock,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    LeftCommand,
    RightCommand,
    Mouse0,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    JoystickButton0,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickButton4,
    JoystickButton5,
    JoystickButton6,
    JoystickButton7,
    JoystickButton8,
    JoystickButton9,
    Count  ///< not a key: the number of codes
};

constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

/// The code's own name, e.g. "LeftShift"; "None" for codes outside the table.
std::string_view KeyCodeName(KeyCode code);
/// The code of a name written by KeyCodeName (exact spelling); nullopt for anything else.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

/// True for keyboard keys (not None, mouse or gamepad buttons).
constexpr bool IsKeyboardKey(KeyCode code) {
    return code > KeyCode::None && code < KeyCode::Mouse0;
}
/// The mouse button index of Mouse0..Mouse6, else -1.
constexpr int MouseButtonOf(KeyCode code) {
    return code >= KeyCode::Mouse0 && code <= KeyCode::Mouse6
               ? static_cast<int>(code) - static_cast<int>(KeyCode::Mouse0)
               : -1;
}
/// The gamepad button index of JoystickButton0..9, else -1.
constexpr int JoystickButtonOf(KeyCode code) {
    return code >= KeyCode::JoystickButton0 && code <= KeyCode::JoystickButton9
               ? static_cast<int>(code) - static_cast<int>(KeyCode::JoystickButton0)
               : -1;
}

}  // namespace engine
