/*
 * Turns SDL events into the engine's input events and hands queued ones to the input system. The
 * translator appends zero or more events per SDL event and keeps three things between calls: the
 * window-to-pixel scale, whether the left button is held, and the open game controllers.
 * SetSurface has to be called with the current sizes before mouse positions come out right. The
 * backend is separate from this: Poll empties a shared queue that others fill.
 */
#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/host/SdlInput.h"

namespace engine {

namespace {

constexpr int kTouchFinger = 0;  ///< the finger the mouse's left button stands for

InputEvent Make(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
}

/// SDL's button numbers (1 left, 2 middle, 3 right, 4 back, 5 forward) in the engine's order
/// (0 left, 1 right, 2 middle, 3 back, 4 forward); -1 for others.
int MouseButtonIndex(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

}  // namespace

SdlEventTranslator::SdlEventTranslator() = default;

// Controllers still connected at the end are closed here; DisconnectPad closes the ones that leave
// earlier.
SdlEventTranslator::~SdlEventTranslator() {
    for (const Pad& pad : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

// Mouse events arrive in window units while the engine works in drawable pixels: a window 800 wide
// with a drawable of 1600 gives a scale of 2. A zero window size falls back to 1 and avoids
// dividing by zero.
void SdlEventTranslator::SetSurface(int windowWidth, int windowHeight, int drawableWidth,
                                    int drawableHeight) {
    scaleX_ = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.0f;
    scaleY_ = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1.0f;
    drawableHeight_ = static_cast<float>(std::max(drawableHeight, 1));
}

// With a drawable 600 high and scale 1, row 0 becomes 599 and row 599 becomes 0.
Vector2 SdlEventTranslator::ToScreen(int x, int y) const {
    // Pixel rows count from the top in SDL and from the bottom in the engine.
    return {static_cast<float>(x) * scaleX_,
            drawableHeight_ - 1.0f - static_cast<float>(y) * scaleY_};
}

// The result says whether the event type is handled here, not whether anything was added: an
// unmapped key or button returns true and leaves out unchanged.
bool SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The engine sees a held key as held; auto-repeat would read as fresh presses.
            if (event.key.repeat) return true;
            const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
            if (key == KeyCode::None) return true;
            InputEvent e =
                Make(event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp);
            e.key = key;
            out.push_back(std::move(e));
            return true;
        }
        case SDL_MOUSEMOTION: {
            InputEvent e = Make(InputEventType::MouseMove);
            e.position = ToScreen(event.motion.x, event.motion.y);
            out.push_back(e);
            // While the left button is held, the same position is sent again as a touch, so a drag
            // works for code that reads only touches.
            if (leftHeld_) {
                e.type = InputEventType::TouchMove;
                e.index = kTouchFinger;
                out.push_back(std::move(e));
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int index = MouseButtonIndex(event.button.button);
            if (index < 0) return true;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 at = ToScreen(event.button.x, event.button.y);
            // The move goes first, so the pointer is already at the right place when the press or
            // release is handled.
            InputEvent move = Make(InputEventType::MouseMove);
            move.position = at;
            out.push_back(move);
            InputEvent e =
                Make(down ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp);
            e.index = index;
            e.position = at;
            out.push_back(e);
            // Comparing with the held state keeps touches paired: a second press without a release
            // begins no new touch, and a release without a press ends none.
            if (index == 0 && down != leftHeld_) {
                leftHeld_ = down;
                e.type = down ? InputEventType::TouchBegin : InputEventType::TouchEnd;
                e.index = kTouchFinger;
                out.push_back(std::move(e));
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            InputEvent e = Make(InputEventType::MouseScroll);
            // SDL negates the wheel values when the system scrolls the flipped way; a preciseY of
            // 1 then becomes -1, which undoes it.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.delta = {flip * event.wheel.preciseX, flip * event.wheel.preciseY};
            out.push_back(std::move(e));
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here SDL's which is a device index, while the removal, button and axis events carry
            // an instance id. The two must not be mixed.
            ConnectPad(event.cdevice.which, out);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            DisconnectPad(event.cdevice.which, out);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const Pad* pad = FindPad(event.cbutton.which);
            const auto button = GamepadButtonFromSdl(event.cbutton.button);
            // Input from a controller that is not in pads_, or from a button without a counterpart
            // in the engine, is swallowed.
            if (!pad || !button) return true;
            InputEvent e =
                Make(event.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::GamepadButtonDown
                                                            : InputEventType::GamepadButtonUp);
            e.index = pad->slot;
            e.button = *button;
            out.push_back(std::move(e));
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const Pad* pad = FindPad(event.caxis.which);
            const auto axis = GamepadAxisFromSdl(event.caxis.axis);
            if (!pad || !axis) return true;
            InputEvent e = Make(InputEventType::GamepadAxisMove);
            e.index = pad->slot;
            e.axis = *axis;
            e.value = GamepadAxisValueFromSdl(*axis, event.caxis.value);
            out.push_back(std::move(e));
            return true;
        }
        default:
            return false;
    }
}

// The controller has to be opened before its instance id can be read, so a duplicate is noticed
// only after opening.
void SdlEventTranslator::ConnectPad(int deviceIndex, std::vector<InputEvent>& out) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Debug::LogError(std::string("Could not open a game controller: ") + SDL_GetError());
        return;
    }
    const int instanceId =
        static_cast<int>(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
    // SDL reports pads present at start both ways; one of them is enough.
    if (FindPad(instanceId)) {
        // SDL counts how often a controller is opened, so this undoes only the extra opening and
        // the handle in pads_ stays valid.
        SDL_GameControllerClose(controller);
        return;
    }
    // Takes the lowest free slot: with 0 and 2 in use the new pad gets 1. A pad keeps its slot
    // while others come and go, and the slot, not the instance id, is what the events carry.
    int slot = 0;
    while (std::any_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.slot == slot; }))
        ++slot;
    pads_.push_back({instanceId, slot, controller});
    InputEvent e = Make(InputEventType::GamepadConnect);
    e.index = slot;
    e.layout = "Gamepad";
    out.push_back(std::move(e));
}

// An unknown id adds no event. The slot is read before the entry is erased, which frees it for the
// next pad.
void SdlEventTranslator::DisconnectPad(int instanceId, std::vector<InputEvent>& out) {
    auto it = std::find_if(pads_.begin(), pads_.end(),
                           [&](const Pad& p) { return p.instanceId == instanceId; });
    if (it == pads_.end()) return;
    InputEvent e = Make(InputEventType::GamepadDisconnect);
    e.index = it->slot;
    out.push_back(std::move(e));
    if (it->controller) SDL_GameControllerClose(it->controller);
    pads_.erase(it);
}

// The pointer must not be kept across ConnectPad or DisconnectPad, which change the vector.
const SdlEventTranslator::Pad* SdlEventTranslator::FindPad(int instanceId) const {
    for (const Pad& pad : pads_)
        if (pad.instanceId == instanceId) return &pad;
    return nullptr;
}

SdlInputBackend::SdlInputBackend(std::shared_ptr<InputEventQueue> queue)
    : queue_(std::move(queue)) {}

// Moves the waiting events behind whatever out already holds, in their order, and empties the
// queue so that none is delivered twice. The polled flag is set even when nothing was waiting;
// without a queue the call does nothing.
void SdlInputBackend::Poll(double, std::vector<InputEvent>& out) {
    if (!queue_) return;
    for (InputEvent& e : queue_->events) out.push_back(std::move(e));
    queue_->events.clear();
    queue_->polled = true;
}

}  // namespace engine
