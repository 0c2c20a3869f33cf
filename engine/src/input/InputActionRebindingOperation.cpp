/*
 * Waits for the player to push a control and writes its path as an override on one binding of an
 * action. Start validates the request and puts the operation on a process-wide list; UpdateAll
 * lets each listed operation scan the enabled devices in Listen, which may end in Complete or
 * Cancel. Both leave the list through Finish before they call a handler. The list shares
 * ownership, so an operation must be held by a shared_ptr and stays alive while it runs even if
 * the caller drops it.
 */
#include "engine/input/InputActionRebindingOperation.h"

#include <algorithm>

#include "Layouts.h"
#include "engine/core/Debug.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

using Operation = std::shared_ptr<InputActionRebindingOperation>;

/// Never destroyed: an input system torn down during static teardown still disposes these.
std::vector<Operation>& Running() {
    static auto* running = new std::vector<Operation>;
    return *running;
}

bool IsOneOf(std::string_view layout, std::initializer_list<std::string_view> layouts) {
    for (std::string_view l : layouts)
        if (layout == l) return true;
    return false;
}

/// A path of a layout alone ("<Mouse>") leaves out the whole device.
bool Excludes(const std::string& path, const InputControl& control) {
    if (InputControlPath::Matches(path, control)) return true;
    // "<Mouse>" yields Mouse; anything shorter than three characters has no name between the
    // brackets.
    if (path.size() < 3 || path.front() != '<' || path.back() != '>') return false;
    return InputSystem::IsFirstLayoutBasedOnSecond(
        control.device().layout(), std::string_view(path).substr(1, path.size() - 2));
}

}  // namespace

InputActionRebindingOperation::~InputActionRebindingOperation() = default;

InputActionRebindingOperation& InputActionRebindingOperation::WithAction(InputAction* action) {
    action_ = action;
    return *this;
}
InputActionRebindingOperation& InputActionRebindingOperation::WithTargetBinding(int bindingIndex) {
    bindingIndex_ = bindingIndex;
    return *this;
}
InputActionRebindingOperation& InputActionRebindingOperation::WithExpectedControlType(
    std::string controlType) {
    expectedControlType_ = std::move(controlType);
    return *this;
}
InputActionRebindingOperation& InputActionRebindingOperation::WithCancelingThrough(
    std::string path) {
    cancelPath_ = std::move(path);
    return *this;
}
InputActionRebindingOperation& InputActionRebindingOperation::WithControlsExcluding(
    std::string path) {
    excluded_.push_back(std::move(path));
    return *this;
}
InputActionRebindingOperation& InputActionRebindingOperation::OnComplete(Handler handler) {
    onComplete_ = std::move(handler);
    return *this;
}
InputActionRebindingOperation& InputActionRebindingOperation::OnCancel(Handler handler) {
    onCancel_ = std::move(handler);
    return *this;
}

// Each failed check logs an error and returns without listing the operation, so neither handler
// will follow from it. Starting an operation that is already running changes nothing.
InputActionRebindingOperation& InputActionRebindingOperation::Start() {
    auto& running = Running();
    const Operation self = weak_from_this().lock();
    if (!self) {
        Debug::LogError("A rebinding operation must come from PerformInteractiveRebinding");
        return *this;
    }
    if (std::find(running.begin(), running.end(), self) != running.end()) return *this;
    InputAction* action = action_.get();
    if (!action) {
        Debug::LogError("Cannot rebind: the operation has no action");
        return *this;
    }
    if (action->enabled()) {
        Debug::LogError("Cannot rebind action '" + action->name + "' while it is enabled");
        return *this;
    }
    const int count = static_cast<int>(action->bindings().size());
    if (bindingIndex_ < 0 || bindingIndex_ >= count) {
        Debug::LogError("Cannot rebind action '" + action->name + "': binding index " +
                        std::to_string(bindingIndex_) + " is out of range (" +
                        std::to_string(count) + " bindings)");
        return *this;
    }
    if (action->bindings()[bindingIndex_].isComposite) {
        Debug::LogError("Cannot rebind action '" + action->name +
                        "': a composite is rebound through its parts");
        return *this;
    }
    started_ = true;
    // Clears the outcome of an earlier run, since the same operation may be started again.
    completed_ = canceled_ = false;
    selectedPath_.clear();
    running.push_back(self);
    return *this;
}

// Does nothing unless the operation is on the running list, so a second call, or one after
// completion, raises no further callback.
void InputActionRebindingOperation::Cancel() {
    const Operation self = weak_from_this().lock();
    const auto& running = Running();
    if (!self || std::find(running.begin(), running.end(), self) == running.end()) return;
    canceled_ = true;
    Finish();
    // A copy: the handler may dispose the operation, which lets go of its handlers.
    if (Handler handler = onCancel_) handler(*this);
}

// Ends the operation without calling onCancel_ and releases whatever the handlers captured.
void InputActionRebindingOperation::Dispose() {
    // Finish may drop the last shared reference; this one keeps the object alive while the members
    // below are written.
    const Operation self = weak_from_this().lock();
    Finish();
    started_ = false;
    onComplete_ = nullptr;
    onCancel_ = nullptr;
}

void InputActionRebindingOperation::Finish() {
    std::erase_if(Running(), [this](const Operation& op) { return op.get() == this; });
}

void InputActionRebindingOperation::UpdateAll(InputSystem& system) {
    if (Running().empty()) return;
    // Handlers may start, cancel or dispose operations and so change the list; the copy keeps the
    // walk valid and the objects alive. The membership test skips those ended meanwhile, and one
    // started by a handler waits for the next call.
    const std::vector<Operation> walk = Running();
    for (const Operation& op : walk) {
        const auto& running = Running();
        if (std::find(running.begin(), running.end(), op) != running.end()) op->Listen(system);
    }
}

void InputActionRebindingOperation::DisposeAll() {
    // Emptied before the walk, so the Finish inside each Dispose works on a list that is not being
    // iterated.
    const std::vector<Operation> running = std::move(Running());
    Running().clear();
    for (const Operation& op : running) op->Dispose();
}

// Decides whether a control's layout suits the expected type. With none given, any control that is
// neither synthetic nor a Dpad will do. Button also admits keys, and Axis admits buttons and keys.
// Names not listed here must equal the layout, ignoring case.
bool InputActionRebindingOperation::Accepts(const InputControl& control) const {
    const std::string& layout = control.layout();
    const std::string& expected = expectedControlType_;
    if (expected.empty()) return !control.synthetic() && layout != "Dpad";
    if (expected == "Button") return IsOneOf(layout, {"Button", "Key"});
    if (expected == "Axis") return IsOneOf(layout, {"Axis", "Button", "Key"});
    if (expected == "Vector2") return IsOneOf(layout, {"Vector2", "Stick", "Dpad"});
    return detail::EqualsIgnoreCase(layout, expected);
}

void InputActionRebindingOperation::Listen(InputSystem& system) {
    if (!action_) {
        Debug::LogError("Rebinding canceled: its action is gone");
        Cancel();
        return;
    }
    for (InputDevice* device : system.devices()) {
        if (!device->enabled()) continue;
        for (const auto& owned : device->allControls()) {
            const InputControl& control = *owned;
            // Only a control pushed past the press point during this frame counts.
            if (control.noisy() || control.magnitude() < InputControl::kPressPoint ||
                control.frameStartMagnitude() >= InputControl::kPressPoint)
                continue;
            // Checked before exclusions and type, so the cancel control works even if it is
            // excluded or of another type.
            if (!cancelPath_.empty() && InputControlPath::Matches(cancelPath_, control)) {
                Cancel();
                return;
            }
            if (std::any_of(excluded_.begin(), excluded_.end(),
                            [&](const std::string& path) { return Excludes(path, control); }))
                continue;
            // A part that does not fit passes the push on to its parent: if dpad/up is refused,
            // dpad is tried next.
            const InputControl* candidate = &control;
            while (candidate && !Accepts(*candidate)) candidate = candidate->parent();
            if (candidate) {
                Complete(*candidate);
                return;
            }
        }
    }
}

void InputActionRebindingOperation::Complete(const InputControl& control) {
    const Operation self = weak_from_this().lock();
    selectedPath_ = InputControlPath::PathOf(control);
    completed_ = true;
    Finish();
    // The override is in place and the operation is off the list before the handler runs, so the
    // handler may read the new binding or start another run. If the action is gone, only the
    // override is skipped.
    if (InputAction* action = action_.get())
        action->ApplyBindingOverride(bindingIndex_, selectedPath_);
    if (Handler handler = onComplete_) handler(*this);
}

}  // namespace engine
