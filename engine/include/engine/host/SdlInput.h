#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

/// The engine key of an SDL key code (SDLK_*); None for keys the engine has no code for.
KeyCode KeyCodeFromSdl(int sdlKeycode);
/// The pad button of an SDL game-controller button; nothing for the buttons the engine's pad
/// lacks (guide, paddles, touchpad, the extra one).
std::optional<GamepadButton> GamepadButtonFromSdl(int sdlButton);
std::optional<GamepadAxis> GamepadAxisFromSdl(int sdlAxis);
/// An SDL axis reading (-32768..32767, sticks down positive) as the engine reads it: sticks
/// -1..1 with up positive, triggers 0..1.
float GamepadAxisValueFromSdl(GamepadAxis axis, int sdlValue);

/// Turns SDL events into engine input events. The mouse is reported as the mouse and, while
/// its left button is held, as finger 0 too, so the game's touch controls work with a mouse.
/// Positions become drawable pixels from the bottom-left corner.
class SdlEventTranslator {
  public:
    SdlEventTranslator();
    ~SdlEventTranslator();
    SdlEventTranslator(const SdlEventTranslator&) = delete;
    SdlEventTranslator& operator=(const SdlEventTranslator&) = delete;

    /// The window's size in SDL's points and its drawable's in pixels (they differ on
    /// high-density screens).
    void SetSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    /// Appends the events `event` stands for; false when it is no input event.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    /// SDL window coordinates (y down, points) to engine pixels (y up).
    Vector2 ToScreen(int x, int y) const;
    bool leftButtonHeld() const { return leftHeld_; }
    int connectedPads() const { return static_cast<int>(pads_.size()); }

  private:
    struct Pad {
        int instanceId;
        int slot;
        _SDL_GameController* controller;
    };
    void ConnectPad(int deviceIndex, std::vector<InputEvent>& out);
    void DisconnectPad(int instanceId, std::vector<InputEvent>& out);
    const Pad* FindPad(int instanceId) const;

    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float drawableHeight_ = 720.0f;  ///< px
    bool leftHeld_ = false;
    std::vector<Pad> pads_;
};

/// The events the window host translated since the input system last polled.
struct InputEventQueue {
    std::vector<InputEvent> events;
    bool polled = true;  ///< false while events wait; the host drops a batch nobody took
};

/// The window's input backend: hands the input system what the host's event pump queued.
class SdlInputBackend final : public InputBackend {
  public:
    explicit SdlInputBackend(std::shared_ptr<InputEventQueue> queue);
    void Poll(double now, std::vector<InputEvent>& out) override;

  private:
    std::shared_ptr<InputEventQueue> queue_;
};

}  // namespace engine
