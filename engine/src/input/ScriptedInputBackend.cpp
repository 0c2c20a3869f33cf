/*
 * Plays input events from a queue sorted by time, filled by direct calls such as KeyDown and by
 * JSON scripts. EventReader checks and converts one JSON event at a time, and LoadScript queues
 * the results once the whole script has passed. Poll hands over what is due, with event times
 * counted from origin_ plus held_, the time spent waiting so far. An event that names a target
 * goes through Aim, which asks locator_ for its position and holds back the rest of the queue
 * until it can be pressed or its wait runs out.
 */
#include "engine/input/ScriptedInputBackend.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Minus infinity sorts ahead of any scripted time and stays minus infinity whatever origin_ and
// held_ add, so such an event is due at the next Poll.
constexpr double kNow = -std::numeric_limits<double>::infinity();
constexpr double kDefaultWait = 60.0;  ///< s a scripted event waits for its target
constexpr double kSettle = 0.25;       ///< s a target shows before it is pressed

InputEvent Make(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
}

/// Reads one script event; returns an empty string on success, else what is wrong.
class EventReader {
  public:
    // Keeps a reference, so the JSON must outlive the reader. One reader serves one event:
    // allowed_, target_ and the click flag are not reset between reads.
    explicit EventReader(const nlohmann::json& json) : json_(json) {}

    /// `target` and `wait` are those of every event read.
    std::string Read(double& time, std::string& target, double& wait,
                     std::vector<InputEvent>& out) {
        if (!json_.is_object()) return "is not an object";
        // Fields are added to this list as the code asks for them, so what is allowed depends on
        // the type and on the branch taken. The check for unknown fields therefore has to come
        // after Fields().
        allowed_ = {"time", "type"};
        if (!Number("time", time) || !(time >= 0.0)) return "needs a \"time\" of 0 s or more";
        std::string typeName;
        if (!ReadField(json_, "type", typeName)) return "needs a \"type\"";
        // "click" is a script shorthand with no event type of its own: it is read as a button
        // press, and the matching release is added at the end.
        const bool click = typeName == "click";
        const auto type = click ? InputEventType::MouseButtonDown : ParseInputEventType(typeName);
        if (!type) return "has an unknown type '" + typeName + "'";
        InputEvent e = Make(*type);
        if (click && !json_.contains("button")) clickWithoutButton_ = true;
        std::string problem = Fields(e, out);
        if (!problem.empty()) return problem;
        // The caller gives this target to every event read, so both halves of a click are aimed. A
        // move made from "x" and "y" never gets one, as Fields refuses a position together with a
        // target.
        target = target_;
        wait = wait_;
        // This catches misspelled fields and ones that do not fit, such as a "wait" without a
        // "target".
        for (const auto& [key, value] : json_.items())
            if (std::find(allowed_.begin(), allowed_.end(), key) == allowed_.end())
                return "has an unknown field \"" + key + "\"";
        out.push_back(e);
        if (click) {
            e.type = InputEventType::MouseButtonUp;
            out.push_back(e);
        }
        return {};
    }

  private:
    // Fills in `e` by its type and returns the problem, or an empty string. Events that must come
    // ahead of `e` go to `before`, which is the caller's output list; it may already hold a move
    // when a later check fails, so the list counts only on success.
    std::string Fields(InputEvent& e, std::vector<InputEvent>& before) {
        using T = InputEventType;
        switch (e.type) {
            case T::KeyDown:
            case T::KeyUp: {
                std::string name;
                if (!String("key", name)) return "needs a \"key\"";
                const auto key = ParseKeyCode(name);
                if (!key || !IsKeyboardKey(*key)) return "has an unknown key '" + name + "'";
                e.key = *key;
                return {};
            }
            case T::MouseMove:
                return Position(e.position, true);
            case T::MouseButtonDown:
            case T::MouseButtonUp: {
                if (clickWithoutButton_) {
                    allowed_.push_back("button");
                } else if (!Int("button", e.index, 0, 6)) {
                    return "needs a mouse \"button\" 0..6";
                }
                Vector2 at;
                const bool hasX = json_.contains("x"), hasY = json_.contains("y");
                if (json_.contains("target")) {
                    if (hasX || hasY) return "has both a \"target\" and a position";
                    return Target();
                }
                // One coordinate is enough to ask for a position, and Position then insists on
                // both. With neither, no move is made and the button acts wherever the pointer
                // already is.
                if (hasX || hasY) {
                    std::string problem = Position(at, true);
                    if (!problem.empty()) return problem;
                    InputEvent move = Make(T::MouseMove);
                    move.position = at;
                    before.push_back(move);
                }
                return {};
            }
            case T::MouseScroll:
                // A scroll may give one axis: {"y": -1} scrolls by (0, -1).
                return Position(e.delta, false);
            case T::TouchBegin:
            case T::TouchMove:
            case T::TouchEnd:
                if (!Int("finger", e.index, 0, 1 << 20)) return "needs a \"finger\"";
                return Position(e.position, true);
            case T::TouchCancel:
                if (!Int("finger", e.index, 0, 1 << 20)) return "needs a \"finger\"";
                return {};
            case T::TouchscreenConnect:
            case T::AccelerometerConnect:
                return {};
            case T::GamepadConnect:
                if (!Slot(e)) return "has a bad \"gamepad\" slot";
                // The layout is optional, but one that is named must be based on "Gamepad", so a
                // slot cannot be connected as a mouse, say.
                allowed_.push_back("layout");
                if (json_.contains("layout") && !ReadField(json_, "layout", e.layout))
                    return "has a bad \"layout\"";
                if (!e.layout.empty() &&
                    !InputSystem::IsFirstLayoutBasedOnSecond(e.layout, "Gamepad"))
                    return "has an unknown gamepad layout '" + e.layout + "'";
                return {};
            case T::GamepadDisconnect:
                return Slot(e) ? std::string() : "has a bad \"gamepad\" slot";
            case T::GamepadButtonDown:
            case T::GamepadButtonUp: {
                if (!Slot(e)) return "has a bad \"gamepad\" slot";
                std::string name;
                if (!String("button", name)) return "needs a gamepad \"button\"";
                const auto button = ParseGamepadButton(name);
                if (!button) return "has an unknown gamepad button '" + name + "'";
                e.button = *button;
                return {};
            }
            case T::GamepadAxisMove: {
                if (!Slot(e)) return "has a bad \"gamepad\" slot";
                std::string name;
                if (!String("axis", name)) return "needs an \"axis\"";
                const auto axis = ParseGamepadAxis(name);
                if (!axis) return "has an unknown axis '" + name + "'";
                e.axis = *axis;
                double value = 0.0;
                if (!Number("value", value)) return "needs a \"value\"";
                e.value = static_cast<float>(value);
                return {};
            }
            case T::Acceleration: {
                double x = 0, y = 0, z = 0;
                if (!Number("x", x) || !Number("y", y) || !Number("z", z))
                    return "needs \"x\", \"y\" and \"z\"";
                e.acceleration =
                    Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                return {};
            }
        }
        return "has an unknown type";
    }

    // Like String and Int, notes the key as allowed before reading it, whether or not the read
    // succeeds.
    bool Number(const char* key, double& out) {
        allowed_.push_back(key);
        return ReadField(json_, key, out) && std::isfinite(out);
    }
    bool String(const char* key, std::string& out) {
        allowed_.push_back(key);
        return ReadField(json_, key, out);
    }
    // Both bounds are inclusive: a mouse button of 6 passes and 7 does not.
    bool Int(const char* key, int& out, int min, int max) {
        allowed_.push_back(key);
        return ReadField(json_, key, out) && out >= min && out <= max;
    }
    /// "gamepad" is optional and means slot 0 when left out.
    bool Slot(InputEvent& e) {
        allowed_.push_back("gamepad");
        e.index = 0;
        return !json_.contains("gamepad") || (ReadField(json_, "gamepad", e.index) && e.index >= 0);
    }
    /// "target", a name, and the optional "wait" for it.
    std::string Target() {
        if (!String("target", target_) || target_.empty()) return "needs a \"target\" name";
        wait_ = kDefaultWait;
        if (json_.contains("wait") && (!Number("wait", wait_) || !(wait_ >= 0.0)))
            return "needs a \"wait\" of 0 s or more";
        allowed_.push_back("wait");
        return {};
    }
    /// "x" and "y"; when not required, each missing one is 0.
    std::string Position(Vector2& out, bool required) {
        double x = 0.0, y = 0.0;
        // Both reads run even if the first fails, so "y" is still read and allowed when "x" is
        // left out. The test below then tells a missing coordinate, which may be fine, from one
        // that is present but not a usable number.
        const bool hasX = Number("x", x), hasY = Number("y", y);
        if ((required && !(hasX && hasY)) || (json_.contains("x") && !hasX) ||
            (json_.contains("y") && !hasY))
            return "needs numbers \"x\" and \"y\"";
        out = Vector2(static_cast<float>(x), static_cast<float>(y));
        return {};
    }

    const nlohmann::json& json_;
    std::vector<std::string> allowed_;
    bool clickWithoutButton_ = false;  ///< a click's button is 0 unless it names one
    std::string target_;
    double wait_ = 0.0;
};

}  // namespace

// Goes through the queue from the front and stops at the first event that is not due or whose
// target cannot be pressed yet, so nothing overtakes a waiting event. Events pushed during a wait
// sort ahead of it and still go out.
void ScriptedInputBackend::Poll(double now, std::vector<InputEvent>& out) {
    size_t due = 0;
    while (due < pending_.size()) {
        Timed& next = pending_[due];
        const double at = origin_ + held_ + next.time;
        // The small margin lets through an event whose time rounding has put just after `now`.
        if (at > now + 1e-9) break;
        if (next.target.empty()) {
            out.push_back(std::move(next.event));
        } else if (!Aim(now, at, next, out)) {
            break;
        }
        ++due;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(due));
}

// Tries to press a target: true once the move and the button event are out, false to try again at
// the next Poll. Take an event at 1.0 s with origin_ 0 whose target is first seen at 1.0. At a
// Poll at 1.1 it has shown for 0.1 s, so held_ becomes 0.1; at 1.3 it is pressed and held_ is 0.3.
// An event set for 2.0 s then comes at 2.3.
bool ScriptedInputBackend::Aim(double now, double due, const Timed& next,
                               std::vector<InputEvent>& out) {
    std::optional<Vector2> position = locator_ ? locator_(next.target) : std::nullopt;
    if (!position) {
        // Losing sight of the target forgets it, so it must settle anew when it returns. After a
        // press it stays remembered, which lets a click's release follow in the same Poll.
        sighted_.clear();
    } else if (sighted_ != next.target) {
        sighted_ = next.target;
        sightedAt_ = now;
    }
    // A target that has just come is left to settle first, as a player would: what opens with
    // it (an overlay, an ad) has shown by then.
    if (position && now - sightedAt_ < kSettle) position.reset();
    // Covers both a target not found and one still settling, so settling counts towards the wait.
    // Without a locator there is nothing to wait for and the script breaks off at once.
    if (!position) {
        if (!locator_) {
            BreakOff("nothing finds targets on screen, so '" + next.target + "' cannot be pressed");
        } else if (!waitingSince_) {
            waitingSince_ = now;
        } else if (now - *waitingSince_ > next.wait) {
            BreakOff("'" + next.target + "' did not come within " +
                     std::to_string(static_cast<int>(next.wait)) + " s");
        }
        // The script's clock holds while it waits: later events keep their distance.
        held_ += std::max(0.0, now - due);
        return false;
    }
    // The next target's wait is counted from its own first failed try.
    waitingSince_.reset();
    // An event let through by Poll's margin can be due slightly after `now`; the clamp keeps held_
    // from shrinking.
    held_ += std::max(0.0, now - due);  // the later events keep their distance from the press
    InputEvent move = Make(InputEventType::MouseMove);
    move.position = *position;
    out.push_back(move);
    out.push_back(next.event);
    return true;
}

// Keeps the reason in brokenOff_ as well as logging it. The queue is cleared whole, so events
// added through Schedule go along with the script's.
void ScriptedInputBackend::BreakOff(const std::string& why) {
    brokenOff_ = "Input script: " + why + "; the rest of the script is dropped";
    Debug::LogError(brokenOff_);
    waitingSince_.reset();
    pending_.clear();
}

void ScriptedInputBackend::Push(InputEvent event) {
    Schedule(kNow, std::move(event));
}

// upper_bound inserts after events of the same time, so equal times keep the order of the calls.
// MouseDown relies on this: its move and its press share kNow and must go out in that order. The
// event has no target, so Aim is not involved.
void ScriptedInputBackend::Schedule(double time, InputEvent event) {
    auto at = std::upper_bound(pending_.begin(), pending_.end(), time,
                               [](double t, const Timed& p) { return t < p.time; });
    pending_.insert(at, Timed{time, std::move(event), {}, 0.0});
}

void ScriptedInputBackend::KeyDown(KeyCode key) {
    InputEvent e = Make(InputEventType::KeyDown);
    e.key = key;
    Push(e);
}
void ScriptedInputBackend::KeyUp(KeyCode key) {
    InputEvent e = Make(InputEventType::KeyUp);
    e.key = key;
    Push(e);
}
void ScriptedInputBackend::MouseMove(Vector2 position) {
    InputEvent e = Make(InputEventType::MouseMove);
    e.position = position;
    Push(e);
}
// A button event carries no position of its own here, so the pointer is moved first. The touch
// calls below put the position in the event itself.
void ScriptedInputBackend::MouseDown(int button, Vector2 position) {
    MouseMove(position);
    InputEvent e = Make(InputEventType::MouseButtonDown);
    e.index = button;
    Push(e);
}
void ScriptedInputBackend::MouseUp(int button, Vector2 position) {
    MouseMove(position);
    InputEvent e = Make(InputEventType::MouseButtonUp);
    e.index = button;
    Push(e);
}
void ScriptedInputBackend::Scroll(Vector2 notches) {
    InputEvent e = Make(InputEventType::MouseScroll);
    e.delta = notches;
    Push(e);
}
void ScriptedInputBackend::TouchBegin(int fingerId, Vector2 position) {
    InputEvent e = Make(InputEventType::TouchBegin);
    e.index = fingerId;
    e.position = position;
    Push(e);
}
void ScriptedInputBackend::TouchMove(int fingerId, Vector2 position) {
    InputEvent e = Make(InputEventType::TouchMove);
    e.index = fingerId;
    e.position = position;
    Push(e);
}
void ScriptedInputBackend::TouchEnd(int fingerId, Vector2 position) {
    InputEvent e = Make(InputEventType::TouchEnd);
    e.index = fingerId;
    e.position = position;
    Push(e);
}
void ScriptedInputBackend::ConnectTouchscreen() {
    Push(Make(InputEventType::TouchscreenConnect));
}
void ScriptedInputBackend::ConnectGamepad(int slot, std::string layout) {
    InputEvent e = Make(InputEventType::GamepadConnect);
    e.index = slot;
    e.layout = std::move(layout);
    Push(std::move(e));
}
void ScriptedInputBackend::DisconnectGamepad(int slot) {
    InputEvent e = Make(InputEventType::GamepadDisconnect);
    e.index = slot;
    Push(e);
}
void ScriptedInputBackend::GamepadButtonDown(GamepadButton button, int slot) {
    InputEvent e = Make(InputEventType::GamepadButtonDown);
    e.index = slot;
    e.button = button;
    Push(e);
}
void ScriptedInputBackend::GamepadButtonUp(GamepadButton button, int slot) {
    InputEvent e = Make(InputEventType::GamepadButtonUp);
    e.index = slot;
    e.button = button;
    Push(e);
}
void ScriptedInputBackend::GamepadAxisMove(GamepadAxis axis, float value, int slot) {
    InputEvent e = Make(InputEventType::GamepadAxisMove);
    e.index = slot;
    e.axis = axis;
    e.value = value;
    Push(e);
}
void ScriptedInputBackend::ConnectAccelerometer() {
    Push(Make(InputEventType::AccelerometerConnect));
}
void ScriptedInputBackend::Accelerate(Vector3 g) {
    InputEvent e = Make(InputEventType::Acceleration);
    e.acceleration = g;
    Push(e);
}

// Adds a script's events to those already queued; `what` names the script in messages. It is all
// or nothing: any bad event or unknown top-level field logs an error and returns false with the
// queue unchanged.
bool ScriptedInputBackend::LoadScript(std::string_view text, std::string_view what) {
    const auto json = ParseJson(text, what);
    if (!json) return false;
    auto fail = [&](const std::string& problem) {
        Debug::LogError("Input script '" + std::string(what) + "': " + problem);
        return false;
    };
    if (!json->is_object() || !json->contains("events") || !(*json)["events"].is_array())
        return fail("needs an \"events\" array");
    for (const auto& [key, value] : json->items())
        if (key != "events") return fail("has an unknown field \"" + key + "\"");

    // Events gather here first, so a fault in the last one cannot leave the earlier ones queued.
    std::vector<Timed> read;
    const auto& events = (*json)["events"];
    for (size_t i = 0; i < events.size(); ++i) {
        double time = 0.0, wait = 0.0;
        std::string target;
        std::vector<InputEvent> made;
        const std::string problem = EventReader(events[i]).Read(time, target, wait, made);
        // Read's problems are phrased to follow the event's index, which counts from 0: "event 2
        // needs a "type"".
        if (!problem.empty()) return fail("event " + std::to_string(i) + " " + problem);
        for (auto& e : made) read.push_back({time, std::move(e), target, wait});
    }
    // The script need not be in time order. Events of equal time keep their order in the script,
    // which also keeps a click's move, press and release in sequence.
    for (auto& timed : read) {
        auto at = std::upper_bound(pending_.begin(), pending_.end(), timed.time,
                                   [](double t, const Timed& p) { return t < p.time; });
        pending_.insert(at, std::move(timed));
    }
    return true;
}

// Script times count from the moment of installation. The backend passes to the InputSystem, and
// the reference taken before the move still refers to the same object, for as long as that object
// is kept.
ScriptedInputBackend& InstallScriptedInput(World& world) {
    auto backend = std::make_unique<ScriptedInputBackend>();
    backend->SetOrigin(world.realtime());
    ScriptedInputBackend& ref = *backend;
    world.System<InputSystem>().SetBackend(std::move(backend));
    return ref;
}

// Returns null, and leaves the current backend in place, if the file cannot be read or the script
// is refused.
ScriptedInputBackend* LoadInputScript(World& world, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    // An empty file sets the fail bit on `text` and not on `file`, so it passes the check below
    // and is left to LoadScript to judge.
    if (file) text << file.rdbuf();
    if (!file || file.bad()) {
        Debug::LogError("Input script '" + path + "' cannot be read");
        return nullptr;
    }
    auto backend = std::make_unique<ScriptedInputBackend>();
    if (!backend->LoadScript(text.str(), path)) return nullptr;
    // The origin is set after loading, so time spent reading and parsing does not eat into the
    // script's first seconds.
    backend->SetOrigin(world.realtime());
    ScriptedInputBackend* ref = backend.get();
    world.System<InputSystem>().SetBackend(std::move(backend));
    return ref;
}

}  // namespace engine
