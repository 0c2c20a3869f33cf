/*
 * Turns backend events into the input state of a frame: keys, touches, devices and named axes.
 * Input runs the steps in a fixed order: it raises the frame counter, clears per-frame motion,
 * applies events, then updates axes and finally actions. Press and release edges are stored as
 * frame numbers and compared with the counter, so they need no reset. A release of something
 * pressed in the same frame is held back, with all later events, until the next update. When
 * devices come or go, the device list is rebuilt and a new generation number is drawn.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "ActionRegistry.h"
#include "Layouts.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/SystemCache.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputActionRebindingOperation.h"

namespace engine {

namespace {

// Shared by all systems, so a number drawn by one is not drawn again by another.
long long g_generation = 0;

constexpr int kMouseButtonKeys = 7;
// Covers the ten buttons from buttonSouth to rightStickPress; the dpad buttons set no joystick
// key.
constexpr int kJoystickButtonKeys = 10;

}  // namespace

InputSystem::InputSystem(World& world) : world_(world), generation_(++g_generation) {
    touches_.reserve(10);
    touchBeganFrame_.reserve(10);
    RebuildDevices();
    RebuildAxes();
    SystemCache<InputSystem>::Remember(world, *this);
}

InputSystem::~InputSystem() {
    SystemCache<InputSystem>::Forget(*this);
    // Bindings resolved against these devices must not be used again.
    ++g_generation;
    // Drops the handlers without calling them. The running list is process-wide, so this ends
    // every running operation.
    InputActionRebindingOperation::DisposeAll();
}

InputSystem* InputSystem::Current() {
    // Not created here: a lookup may come from a system's own teardown, and a world without a
    // backend has no input to read anyway.
    return SystemCache<InputSystem>::Find();
}

Event<Object*, InputActionChange>& InputSystem::onActionChange() {
    static Event<Object*, InputActionChange> event;
    return event;
}

void InputSystem::SetBackend(std::unique_ptr<InputBackend> backend) {
    backend_ = std::move(backend);
    // Events held back from the old backend must not play into the new one's stream.
    carried_.clear();
}

void InputSystem::Input() {
    ++frame_;
    if (InputAxes::version() != axesVersion_) RebuildAxes();
    // Cleared ahead of BeginFrame, so the frame starts with motion at zero and its events add up
    // from there.
    mouse_.ClearFrameMotion();
    for (InputDevice* device : devices_) device->BeginFrame();
    BeginTouchFrame();

    events_.clear();
    // Held-back events go in first to keep their order; Poll receives a list that may already hold
    // them and so must append.
    events_.swap(carried_);
    if (backend_) backend_->Poll(world_.realtime(), events_);
    ApplyEvents();

    UpdateAxes(Time::unscaledDeltaTime());
    detail::UpdateActions(*this);
}

// --- events ---

void InputSystem::ApplyEvents() {
    // Stops at the first event that would end a press made in this frame. For Space down, Space up
    // and a mouse move in one poll, this frame applies the down and the next the other two, so a
    // quick tap is still seen as held. The whole tail waits, not just the release, to keep events
    // in order.
    size_t applied = 0;
    while (applied < events_.size() && !EndsPressOfThisFrame(events_[applied]))
        Apply(events_[applied++]);
    carried_.assign(std::make_move_iterator(events_.begin() + static_cast<long>(applied)),
                    std::make_move_iterator(events_.end()));
}

bool InputSystem::EndsPressOfThisFrame(const InputEvent& e) const {
    auto keyWentDown = [&](int code) {
        return code >= 0 && code < kKeyCodeCount && keys_[code].downFrame == frame_;
    };
    switch (e.type) {
        case InputEventType::KeyUp:
            return keyWentDown(static_cast<int>(e.key));
        case InputEventType::MouseButtonUp:
            return e.index >= 0 && e.index < kMouseButtonKeys &&
                   keyWentDown(static_cast<int>(KeyCode::Mouse0) + e.index);
        // Tracked per button and not per pad, so a press on one pad also delays the release of the
        // same button on another.
        case InputEventType::GamepadButtonUp: {
            const int b = static_cast<int>(e.button);
            return b >= 0 && b < static_cast<int>(padButtonDownFrame_.size()) &&
                   padButtonDownFrame_[b] == frame_;
        }
        case InputEventType::TouchEnd:
        case InputEventType::TouchCancel:
            for (size_t i = 0; i < touches_.size(); ++i)
                if (touches_[i].fingerId == e.index && touchBeganFrame_[i] == frame_) return true;
            return false;
        default:
            return false;
    }
}

void InputSystem::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            if (!IsKeyboardKey(e.key)) {
                Debug::LogError("Input: " + std::string(KeyCodeName(e.key)) +
                                " is not a keyboard key");
                return;
            }
            const bool down = e.type == InputEventType::KeyDown;
            // Both stores are written: keys_ answers key queries and named axes, while the
            // keyboard device holds the matching control.
            SetKey(e.key, down);
            keyboard_.SetKey(e.key, down);
            return;
        }
        case InputEventType::MouseMove:
            mouse_.SetPosition(e.position);
            return;
        case InputEventType::MouseButtonDown:
        case InputEventType::MouseButtonUp: {
            if (e.index < 0 || e.index >= kMouseButtonKeys) {
                Debug::LogError("Input: no mouse button " + std::to_string(e.index));
                return;
            }
            const bool down = e.type == InputEventType::MouseButtonDown;
            // Seven buttons have keys but the mouse device has five controls, so indices 5 and 6
            // change only the key state.
            SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + e.index), down);
            mouse_.SetButton(e.index, down);
            return;
        }
        case InputEventType::MouseScroll:
            mouse_.AddScroll(e.delta);
            return;
        case InputEventType::TouchBegin:
        case InputEventType::TouchMove:
        case InputEventType::TouchEnd:
        case InputEventType::TouchCancel:
            ApplyTouch(e);
            return;
        case InputEventType::TouchscreenConnect:
            touchSupported_ = true;
            return;
        case InputEventType::GamepadConnect:
            AddGamepad(e.index, e.layout.empty() ? std::string("Gamepad") : e.layout);
            return;
        case InputEventType::GamepadDisconnect:
            RemoveGamepad(e.index);
            return;
        case InputEventType::GamepadButtonDown:
        case InputEventType::GamepadButtonUp:
        case InputEventType::GamepadAxisMove: {
            Gamepad* pad = PadInSlot(e.index);
            if (!pad) {
                Debug::LogError("Input: no gamepad in slot " + std::to_string(e.index));
                return;
            }
            // A button or axis event makes its pad the one that joystick axes read.
            currentGamepad_ = pad;
            if (e.type == InputEventType::GamepadAxisMove) {
                pad->SetAxis(e.axis, e.value);
                return;
            }
            const bool down = e.type == InputEventType::GamepadButtonDown;
            const int b = static_cast<int>(e.button);
            if (b < 0 || b >= static_cast<int>(GamepadButton::Count)) return;
            pad->SetButton(e.button, down);
            if (down) padButtonDownFrame_[b] = frame_;
            if (b < kJoystickButtonKeys)
                SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b), down);
            return;
        }
        case InputEventType::AccelerometerConnect:
            if (!accelerometer_) {
                accelerometer_ = std::make_unique<Accelerometer>();
                RebuildDevices();
            }
            return;
        case InputEventType::Acceleration:
            if (accelerometer_) accelerometer_->SetAcceleration(e.acceleration);
            return;
    }
}

void InputSystem::SetKey(KeyCode key, bool down) {
    KeyState& k = keys_[static_cast<int>(key)];
    // Repeated downs are ignored, so key repeat neither renews the down edge nor unbalances
    // heldKeys_.
    if (k.held == down) return;
    k.held = down;
    if (down) {
        k.downFrame = frame_;
        anyKeyDownFrame_ = frame_;
        ++heldKeys_;
    } else {
        k.upFrame = frame_;
        --heldKeys_;
    }
}

// Code 0, negative codes and codes past the table read as false. A key released and pressed again
// in one frame reports both Up and Down.
bool InputSystem::KeyQuery(KeyCode key, Edge edge) const {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCodeCount) return false;
    const KeyState& k = keys_[i];
    switch (edge) {
        case Edge::Held:
            return k.held;
        case Edge::Down:
            return k.downFrame == frame_;
        case Edge::Up:
            return k.upFrame == frame_;
    }
    return false;
}

// --- touches ---

void InputSystem::BeginTouchFrame() {
    // Ended and canceled touches stay visible for the rest of their last frame and go here.
    // Walking backwards keeps the remaining indices valid, and both vectors erase the same index
    // because they run in parallel.
    for (size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<long>(i));
            touchBeganFrame_.erase(touchBeganFrame_.begin() + static_cast<long>(i));
        }
    }
    const float dt = Time::unscaledDeltaTime();
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime = dt;
    }
}

void InputSystem::ApplyTouch(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == e.index; });
    if (e.type == InputEventType::TouchBegin) {
        if (it != touches_.end()) return;  // a finger already down cannot begin again
        Touch t;
        t.fingerId = e.index;
        t.position = t.rawPosition = e.position;
        t.deltaTime = Time::unscaledDeltaTime();
        t.phase = TouchPhase::Began;
        touches_.push_back(t);
        touchBeganFrame_.push_back(frame_);
        return;
    }
    if (it == touches_.end()) return;
    if (e.type != InputEventType::TouchCancel) {
        // Sums over several moves and must precede the position update. A cancel keeps the last
        // position and adds no motion.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
    }
    if (e.type == InputEventType::TouchMove) {
        // A touch that begins and moves in one frame stays Began, so its start is not hidden; only
        // the delta shows the move.
        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
    } else {
        it->phase = e.type == InputEventType::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
    }
}

// --- devices ---

Gamepad* InputSystem::PadInSlot(int slot) const {
    for (const auto& pad : gamepads_)
        if (pad->slot() == slot) return pad.get();
    return nullptr;
}

void InputSystem::AddGamepad(int slot, const std::string& layout) {
    if (slot < 0) {
        Debug::LogError("Input: no gamepad slot " + std::to_string(slot));
        return;
    }
    if (!IsFirstLayoutBasedOnSecond(layout, "Gamepad")) {
        Debug::LogError("Input: '" + layout + "' is not a gamepad layout");
        return;
    }
    // Connecting to an occupied slot replaces the pad, which releases its held buttons and keeps
    // slots unique.
    RemoveGamepad(slot);
    // FindLayout cannot return null here, as the check above already found the layout; its name
    // gives the table's own spelling.
    gamepads_.push_back(
        std::make_unique<Gamepad>(std::string(detail::FindLayout(layout)->name), slot));
    std::sort(gamepads_.begin(), gamepads_.end(),
              [](const auto& a, const auto& b) { return a->slot() < b->slot(); });
    // Looked up by slot because sorting may have moved the new pad from the end.
    currentGamepad_ = PadInSlot(slot);
    RebuildDevices();
}

void InputSystem::RemoveGamepad(int slot) {
    Gamepad* pad = PadInSlot(slot);
    if (!pad) return;
    // Buttons held on a pad that goes away are released.
    for (int b = 0; b < kJoystickButtonKeys; ++b)
        if (pad->button(static_cast<GamepadButton>(b)).isPressed())
            SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b), false);
    std::erase_if(gamepads_, [&](const auto& p) { return p.get() == pad; });
    // The list is sorted, so the fallback is the pad in the highest remaining slot.
    if (currentGamepad_ == pad)
        currentGamepad_ = gamepads_.empty() ? nullptr : gamepads_.back().get();
    RebuildDevices();
}

// devices_ holds plain pointers, so this must follow every change of pads or accelerometer. The
// new generation marks bindings resolved against the old list as stale.
void InputSystem::RebuildDevices() {
    devices_ = {&keyboard_, &mouse_};
    for (const auto& pad : gamepads_) devices_.push_back(pad.get());
    if (accelerometer_) devices_.push_back(accelerometer_.get());
    generation_ = ++g_generation;
}

// Climbs from first through its bases until a name equals second. A known layout counts as based
// on itself, and an unknown first gives false.
bool InputSystem::IsFirstLayoutBasedOnSecond(std::string_view first, std::string_view second) {
    for (const detail::DeviceLayout* l = detail::FindLayout(first); l;
         l = detail::FindLayout(l->base)) {
        if (detail::EqualsIgnoreCase(l->name, second)) return true;
        if (l->base.empty()) break;
    }
    return false;
}

// --- named axes ---

void InputSystem::RebuildAxes() {
    // Starts every axis anew, so smoothed values are lost when the axis set changes.
    axes_.clear();
    axisIndex_.clear();
    for (const InputAxis& config : InputAxes::All()) {
        const int index = static_cast<int>(axes_.size());
        axes_.push_back({config});
        auto [it, added] = axisIndex_.try_emplace(config.name, index);
        if (added) continue;
        // Entries of one name form a chain in list order: in the default set Horizontal occurs at
        // 0 and 9, so axisIndex_ points to 0 and axes_[0].next becomes 9.
        int last = it->second;
        while (axes_[last].next >= 0) last = axes_[last].next;
        axes_[last].next = index;
    }
    axesVersion_ = InputAxes::version();
}

float InputSystem::AxisTarget(const InputAxis& axis) const {
    auto held = [&](KeyCode a, KeyCode b) {
        return KeyQuery(a, Edge::Held) || KeyQuery(b, Edge::Held);
    };
    // Opposite buttons held together cancel to 0.
    float target = (held(axis.positiveButton, axis.altPositiveButton) ? 1.0f : 0.0f) -
                   (held(axis.negativeButton, axis.altNegativeButton) ? 1.0f : 0.0f);
    return axis.invert ? -target : target;
}

void InputSystem::UpdateAxes(float dt) {
    for (AxisState& a : axes_) {
        const InputAxis& c = a.config;
        switch (c.type) {
            case InputAxis::Type::KeyOrMouseButton: {
                const float target = AxisTarget(c);
                a.raw = target;
                if (target != 0.0f) {
                    // On a change of direction, snap drops the old value first. With sensitivity
                    // 3, dt 0.1, value -0.8 and target 1, the result is 0.3 with snap and -0.5
                    // without.
                    if (c.snap && a.value != 0.0f && (a.value > 0.0f) != (target > 0.0f))
                        a.value = 0.0f;
                    a.value = Mathf::MoveTowards(a.value, target, c.sensitivity * dt);
                } else {
                    a.value = Mathf::MoveTowards(a.value, 0.0f, c.gravity * dt);
                }
                break;
            }
            case InputAxis::Type::MouseMovement: {
                // The delta already covers the whole frame, so unlike keys it is not scaled by dt.
                float moved = 0.0f;
                if (c.axis == 0) moved = mouse_.delta().x;
                if (c.axis == 1) moved = mouse_.delta().y;
                if (c.axis == 2) moved = mouse_.scroll().y;
                a.value = a.raw = moved * c.sensitivity * (c.invert ? -1.0f : 1.0f);
                break;
            }
            case InputAxis::Type::JoystickAxis: {
                const bool known = c.axis >= 0 && c.axis < static_cast<int>(GamepadAxis::Count);
                const float reading =
                    known && currentGamepad_
                        ? currentGamepad_->axisRaw(static_cast<GamepadAxis>(c.axis))
                        : 0.0f;
                a.value = a.raw = reading * c.sensitivity * (c.invert ? -1.0f : 1.0f);
                break;
            }
        }
    }
}

const InputSystem::AxisState* InputSystem::FirstAxis(std::string_view name) const {
    auto it = axisIndex_.find(name);
    if (it == axisIndex_.end()) {
        ReportUnknownAxis(name);
        return nullptr;
    }
    return &axes_[it->second];
}

void InputSystem::ReportUnknownAxis(std::string_view name) const {
    // Each name is logged once, so a query made every frame does not flood the log.
    if (std::find(reportedAxes_.begin(), reportedAxes_.end(), name) != reportedAxes_.end()) return;
    reportedAxes_.emplace_back(name);
    Debug::LogError("Input axis '" + std::string(name) + "' is not set up");
}

float InputSystem::GetAxis(std::string_view name, bool raw) const {
    return ReadAxis(FirstAxis(name), raw);
}

float InputSystem::GetAxis(const InputAxisHandle& axis, bool raw) const {
    // The handle caches an index, not a pointer, since RebuildAxes replaces the entries. Another
    // system or axis version forces a new lookup, and -1 remembers that the name is unknown.
    if (axis.system_ != this || axis.version_ != axesVersion_) {
        const AxisState* first = FirstAxis(axis.name());
        axis.first_ = first ? static_cast<int>(first - axes_.data()) : -1;
        axis.system_ = this;
        axis.version_ = axesVersion_;
    }
    return ReadAxis(axis.first_ >= 0 ? &axes_[axis.first_] : nullptr, raw);
}

// Picks the entry of the chain with the largest magnitude, skipping those below their own dead
// zone. A key value of 0.4 and a stick at -0.7 give -0.7; with the stick at 0.1 and dead 0.19 the
// result is 0.4.
float InputSystem::ReadAxis(const AxisState* first, bool raw) const {
    float best = 0.0f;
    for (const AxisState* a = first; a; a = a->next >= 0 ? &axes_[a->next] : nullptr) {
        const float v = raw ? a->raw : a->value;
        if (std::fabs(v) < a->config.dead) continue;
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// Only positive buttons count, so the default Horizontal answers to the right arrow and D but not
// to the left arrow or A. Mouse and joystick axis entries are skipped.
bool InputSystem::GetButton(std::string_view name, Edge edge) const {
    for (const AxisState* a = FirstAxis(name); a; a = a->next >= 0 ? &axes_[a->next] : nullptr) {
        if (a->config.type != InputAxis::Type::KeyOrMouseButton) continue;
        if (KeyQuery(a->config.positiveButton, edge) || KeyQuery(a->config.altPositiveButton, edge))
            return true;
    }
    return false;
}

}  // namespace engine
