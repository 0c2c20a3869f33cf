#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBackend.h"

namespace engine {

class World;

/// Input fed by code or by a script of timed events: the backend of tests and of headless runs.
/// Pushed events arrive at the next poll; scheduled ones at the first poll at or after their
/// time, counted in s of real time from when the backend was installed.
class ScriptedInputBackend : public InputBackend {
  public:
    void Poll(double now, std::vector<InputEvent>& out) override;

    void Push(InputEvent event);
    void Schedule(double time, InputEvent event);
    /// Real time at which scheduled time 0 falls; set when the backend is installed.
    void SetOrigin(double realtime) { origin_ = realtime; }
    bool idle() const { return pending_.empty(); }

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void MouseMove(Vector2 position);
    void MouseDown(int button, Vector2 position);
    void MouseUp(int button, Vector2 position);
    void Scroll(Vector2 notches);
    void TouchBegin(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId, Vector2 position);
    void ConnectTouchscreen();
    void ConnectGamepad(int slot = 0, std::string layout = "Gamepad");
    void DisconnectGamepad(int slot = 0);
    void GamepadButtonDown(GamepadButton button, int slot = 0);
    void GamepadButtonUp(GamepadButton button, int slot = 0);
    void GamepadAxisMove(GamepadAxis axis, float value, int slot = 0);
    void ConnectAccelerometer();
    void Accelerate(Vector3 g);

    /// Schedules every event of a script: {"events": [{"time": s, "type": ..., ...}]}, time
    /// counted from installation. Types and their fields:
    ///   keyDown, keyUp: "key" (a key code name such as "W" or "LeftShift");
    ///   mouseMove: "x", "y"; mouseDown, mouseUp: "button" 0..6, optional "x", "y" or a
    ///   "target"; click: a mouseDown and a mouseUp, "button" optional (0), "x", "y" or a
    ///   "target";
    ///   scroll: "x", "y" in notches (each optional);
    ///   touchBegin, touchMove, touchEnd: "finger", "x", "y"; touchCancel: "finger";
    ///   touchscreenConnect, accelerometerConnect: nothing; acceleration: "x", "y", "z" in g;
    ///   gamepadConnect: optional "gamepad" slot and "layout"; gamepadDisconnect: "gamepad";
    ///   gamepadButtonDown, gamepadButtonUp: "button" ("buttonSouth", "start", "dpad/up", ...);
    ///   gamepadAxis: "axis" ("leftStickX", ..., "rightTrigger"), "value".
    /// Positions are px from the bottom-left corner. A "target" names what the pointer goes to
    /// (the locator finds where it is when the event is due, once it has shown for 0.25 s);
    /// while it cannot be pressed the
    /// script's clock holds, so the later events keep their distance from it. An optional
    /// "wait" (s, default 60) bounds that: a target that does not come in time is an error
    /// line and the rest of the script is dropped. Parsed strictly: on any fault nothing is
    /// scheduled and an error line names the event; `what` names the script in it.
    bool LoadScript(std::string_view text, std::string_view what);

    /// Where a named target is on screen (px from the bottom-left), or nothing while it cannot
    /// be pressed; the UI has one (engine/ui/ScreenTargets.h).
    using TargetLocator = std::function<std::optional<Vector2>(std::string_view)>;
    void SetTargetLocator(TargetLocator locator) { locator_ = std::move(locator); }
    /// Why the rest of the script was dropped (a target did not come in time); empty while
    /// the script plays as written.
    const std::string& brokenOff() const { return brokenOff_; }

  private:
    struct Timed {
        double time;
        InputEvent event;
        std::string target;  ///< where a pointer event goes; empty: as authored
        double wait = 0.0;   ///< s the event waits for its target at most
    };
    /// Sends the target's position and then the event; false while the target is away.
    bool Aim(double now, double due, const Timed& next, std::vector<InputEvent>& out);
    void BreakOff(const std::string& why);

    std::vector<Timed> pending_;  ///< in delivery order
    double origin_ = 0.0;
    double held_ = 0.0;  ///< s the script's clock has held for targets
    std::optional<double> waitingSince_;
    std::string sighted_;  ///< the target found on screen without a break since sightedAt_
    double sightedAt_ = 0.0;
    TargetLocator locator_;
    std::string brokenOff_;
};

/// Installs a fresh scripted backend on the world's input system and returns it.
ScriptedInputBackend& InstallScriptedInput(World& world);

/// Reads a script file (see ScriptedInputBackend::LoadScript) and plays it through a fresh
/// scripted backend on the world's input system; the app calls it for `--input-script FILE`.
/// Null with an error line when the file cannot be read or parsed (the world's input is then
/// left as it was).
ScriptedInputBackend* LoadInputScript(World& world, const std::string& path);

}  // namespace engine
