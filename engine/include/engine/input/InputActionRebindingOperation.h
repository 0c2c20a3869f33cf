#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"

namespace engine {

class InputSystem;

/// Waits for the player to actuate a control and binds it to one binding of a disabled action
/// as an override. The first control that goes past the press point after Start and fits the
/// expected control type completes it; the cancel control (Escape unless changed) cancels it.
/// Handlers run on the main thread during the input phase; they may dispose the operation.
class InputActionRebindingOperation
    : public std::enable_shared_from_this<InputActionRebindingOperation> {
  public:
    using Handler = std::function<void(InputActionRebindingOperation&)>;

    ~InputActionRebindingOperation();

    InputActionRebindingOperation& WithAction(InputAction* action);
    InputActionRebindingOperation& WithTargetBinding(int bindingIndex);
    /// "Button" takes buttons and keys, "Axis" those and axes, "Vector2" sticks, d-pads and
    /// other two-axis controls; empty takes anything.
    InputActionRebindingOperation& WithExpectedControlType(std::string controlType);
    /// Empty: nothing cancels but Cancel().
    InputActionRebindingOperation& WithCancelingThrough(std::string path);
    InputActionRebindingOperation& WithControlsExcluding(std::string path);
    InputActionRebindingOperation& OnComplete(Handler handler);
    InputActionRebindingOperation& OnCancel(Handler handler);

    /// Begins listening; an enabled action, a missing action or a bad binding index is an
    /// error line and nothing starts.
    InputActionRebindingOperation& Start();
    /// Stops a running operation and runs the cancel handler.
    void Cancel();
    /// Stops listening without running any handler and lets go of the handlers.
    void Dispose();

    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool canceled() const { return canceled_; }
    InputAction* action() const { return action_.get(); }
    int bindingIndex() const { return bindingIndex_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    /// The path bound on completion, e.g. "<Keyboard>/k".
    const std::string& selectedControlPath() const { return selectedPath_; }

    // --- used by the engine's own classes ---
    /// Looks at this frame's control changes of every running operation.
    static void UpdateAll(InputSystem& system);
    /// Disposes every running operation: their world's input is ending, and their handlers
    /// may hold what that world destroys.
    static void DisposeAll();

  private:
    void Listen(InputSystem& system);
    bool Accepts(const InputControl& control) const;
    void Complete(const InputControl& control);
    void Finish();

    Ref<InputAction> action_;
    int bindingIndex_ = -1;
    std::string expectedControlType_;
    std::string cancelPath_ = "<Keyboard>/escape";
    std::vector<std::string> excluded_;
    Handler onComplete_;
    Handler onCancel_;
    bool started_ = false;
    bool completed_ = false;
    bool canceled_ = false;
    std::string selectedPath_;
};

}  // namespace engine
