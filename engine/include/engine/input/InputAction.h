#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/input/Guid.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionMap;
class InputActionRebindingOperation;
class InputControl;
class InputSystem;

enum class InputActionType {
    Value,   ///< started and performed when actuated, performed on every change, canceled at rest
    Button,  ///< performed at the press point; a button held when enabled waits for release
    PassThrough,  ///< performed on every change, never started or canceled
};

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// A named input of the game bound to controls through its bindings. Enabled actions are
/// driven by the current world's input system once per frame, before Update.
class InputAction : public Object {
  public:
    /// What a started, performed or canceled handler receives.
    struct CallbackContext {
        InputAction* action = nullptr;
        InputActionPhase phase = InputActionPhase::Waiting;
        InputControl* control = nullptr;  ///< valid during the call only
        double time = 0.0;                ///< s of real time

        bool started() const { return phase == InputActionPhase::Started; }
        bool performed() const { return phase == InputActionPhase::Performed; }
        bool canceled() const { return phase == InputActionPhase::Canceled; }
        template <class T>
        T ReadValue() const;
        bool ReadValueAsButton() const;
    };

    explicit InputAction(std::string name = "", InputActionType type = InputActionType::Value,
                         std::string expectedControlType = "", Guid id = Guid::NewGuid());
    ~InputAction() override;

    const Guid& id() const { return id_; }
    InputActionType type() const { return type_; }
    /// "Button", "Axis", "Vector2", ... or empty for any control.
    const std::string& expectedControlType() const { return expectedControlType_; }
    InputActionMap* actionMap() const { return map_; }

    const std::vector<InputBinding>& bindings() const { return bindings_; }
    /// The index of the binding with that id, or -1.
    int GetBindingIndex(const Guid& bindingId) const;
    /// Adds a binding to a control path and returns its index.
    int AddBinding(std::string path, Guid id = Guid::NewGuid());
    /// Adds a composite; its parts follow through With(part, path).
    class CompositeSyntax {
      public:
        CompositeSyntax& With(std::string part, std::string path, Guid id = Guid::NewGuid());
        int index() const { return index_; }

      private:
        friend class InputAction;
        CompositeSyntax(InputAction& action, int index) : action_(&action), index_(index) {}
        InputAction* action_;
        int index_;
    };
    CompositeSyntax AddCompositeBinding(std::string composite, std::string name = "",
                                        Guid id = Guid::NewGuid());
    /// Authored bindings as they are read from an asset file.
    void AddBinding(InputBinding binding);

    bool enabled() const { return enabled_; }
    void Enable();
    void Disable();
    InputActionPhase phase() const { return phase_; }
    /// Performed during this frame's update.
    bool triggered() const;
    bool IsPressed() const;

    /// The current value, zero while the action waits. Readable as float or Vector2; reading
    /// a Vector2 action as float (or the reverse) logs an error line once and gives zero.
    template <class T>
    T ReadValue() const;
    /// The control that drives the action now; null at rest.
    InputControl* activeControl() const;
    /// Every control the bindings resolve to on the current world's devices.
    const std::vector<InputControl*>& controls();

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    void ApplyBindingOverride(int bindingIndex, std::string path);
    void RemoveBindingOverride(int bindingIndex);
    void RemoveAllBindingOverrides();

    static constexpr float kReleasePoint = 0.375f;  ///< 3/4 of the press point

    BindingDisplayString GetBindingDisplayString(
        int bindingIndex, InputBinding::DisplayStringOptions options =
                              InputBinding::DisplayStringOptions::None) const;

    /// A rebinding of one binding (by default the first that is not a composite); configure
    /// it, then Start. The action must be disabled while it runs.
    std::shared_ptr<InputActionRebindingOperation> PerformInteractiveRebinding(
        int bindingIndex = -1);

    // --- used by the engine's own classes ---
    void SetActionMap(InputActionMap* map) { map_ = map; }
    /// Sets or clears an override without notifying (bulk loads notify once).
    bool SetOverrideQuietly(int bindingIndex, std::string path);
    void MarkBindingsChanged() { resolvedGeneration_ = -1; }
    void Update(InputSystem& system, double time);
    void EnableQuietly();
    void DisableQuietly();

  private:
    enum class Part { None, Up, Down, Left, Right, Negative, Positive };
    enum class Composite { None, Vector2D, Axis1D, Unknown };
    /// A binding as resolved against the devices: its controls and its role in a composite.
    struct Resolved {
        std::vector<InputControl*> controls;
        Part part = Part::None;
        Composite composite = Composite::None;
    };

    bool CheckIndex(int bindingIndex, std::string_view what) const;
    void Resolve(InputSystem& system);
    void RefreshValueKind();
    /// The largest magnitude among the binding's controls, and the control that has it.
    static float Strongest(const Resolved& r, InputControl*& control);
    void EvaluateComposite(size_t head, Vector2& value, InputControl*& control) const;
    void Evaluate(Vector2& value, float& actuation, InputControl*& control) const;
    bool Fire(InputActionPhase phase, InputControl* control, double time);
    std::string DisplayOf(int bindingIndex, InputBinding::DisplayStringOptions options,
                          BindingDisplayString* parts) const;
    void ReportWrongType(bool askedForVector) const;

    Guid id_;
    InputActionType type_;
    std::string expectedControlType_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;

    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    bool initialCheck_ = false;
    bool waitForRelease_ = false;
    long long performedFrame_ = -1;

    long long resolvedGeneration_ = -1;
    std::vector<Resolved> resolved_;
    std::vector<InputControl*> allControls_;
    bool vectorValued_ = false;
    Vector2 value_;
    float actuation_ = 0.0f;
    InputControl* activeControl_ = nullptr;
    mutable bool reportedWrongType_ = false;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;
template <>
float InputAction::CallbackContext::ReadValue<float>() const;
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const;

}  // namespace engine
