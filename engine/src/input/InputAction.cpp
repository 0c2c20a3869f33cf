/*
 * Turns the bindings of an action into started, performed and canceled callbacks. Resolve matches
 * binding paths to controls of the present devices, Evaluate picks the most strongly actuated
 * binding, and Update compares the result with the last one and moves the phase through Fire.
 * These steps share resolved_, which runs parallel to bindings_, and the device generation that
 * tells when cached control pointers are out of date. Composites rely on order: the head comes
 * first and its parts follow directly. User callbacks may disable or destroy the action, so code
 * that continues after a Fire checks first.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "ActionRegistry.h"
#include "Layouts.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputActionRebindingOperation.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

bool IsVectorLayout(std::string_view layout) {
    return layout == "Vector2" || layout == "Stick" || layout == "Dpad";
}

bool IsVectorComposite(std::string_view path) {
    return detail::EqualsIgnoreCase(path, "2DVector") || detail::EqualsIgnoreCase(path, "Dpad");
}

bool IsAxisComposite(std::string_view path) {
    return detail::EqualsIgnoreCase(path, "1DAxis") || detail::EqualsIgnoreCase(path, "Axis");
}

double Now() {
    return World::Current() ? World::Current()->realtime() : 0.0;
}

}  // namespace

InputAction::InputAction(std::string actionName, InputActionType type,
                         std::string expectedControlType, Guid id)
    : id_(id), type_(type), expectedControlType_(std::move(expectedControlType)) {
    name = std::move(actionName);
    RefreshValueKind();
}

// Takes the action off the enabled list so that the list keeps no dangling pointer. No canceled
// callback is raised here, even if the action is in progress.
InputAction::~InputAction() {
    detail::UnregisterEnabled(this);
}

// --- bindings ---

int InputAction::GetBindingIndex(const Guid& bindingId) const {
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].id == bindingId) return static_cast<int>(i);
    return -1;
}

int InputAction::AddBinding(std::string path, Guid id) {
    InputBinding binding;
    binding.id = id;
    binding.path = std::move(path);
    AddBinding(std::move(binding));
    return static_cast<int>(bindings_.size()) - 1;
}

void InputAction::AddBinding(InputBinding binding) {
    bindings_.push_back(std::move(binding));
    MarkBindingsChanged();
    RefreshValueKind();
}

InputAction::CompositeSyntax InputAction::AddCompositeBinding(std::string composite,
                                                              std::string compositeName, Guid id) {
    InputBinding binding;
    binding.id = id;
    binding.name = std::move(compositeName);
    binding.path = std::move(composite);
    binding.isComposite = true;
    AddBinding(std::move(binding));
    return CompositeSyntax(*this, static_cast<int>(bindings_.size()) - 1);
}

// Appends at the end of the binding list, so a part belongs to this composite only while no other
// non-part binding has been added since its head.
InputAction::CompositeSyntax& InputAction::CompositeSyntax::With(std::string part, std::string path,
                                                                 Guid id) {
    InputBinding binding;
    binding.id = id;
    binding.name = std::move(part);
    binding.path = std::move(path);
    binding.isPartOfComposite = true;
    action_->AddBinding(std::move(binding));
    return *this;
}

bool InputAction::CheckIndex(int bindingIndex, std::string_view what) const {
    if (bindingIndex >= 0 && bindingIndex < static_cast<int>(bindings_.size())) return true;
    Debug::LogError(std::string(what) + ": binding index " + std::to_string(bindingIndex) +
                    " is out of range on '" + name + "' (" + std::to_string(bindings_.size()) +
                    " bindings)");
    return false;
}

// Changes the override without raising change events, so that a caller altering many bindings can
// announce them once. An empty path clears the override.
bool InputAction::SetOverrideQuietly(int bindingIndex, std::string path) {
    if (!CheckIndex(bindingIndex, "Binding override")) return false;
    bindings_[bindingIndex].overridePath = std::move(path);
    MarkBindingsChanged();
    RefreshValueKind();
    return true;
}

void InputAction::ApplyBindingOverride(int bindingIndex, std::string path) {
    // Checked before the first event, so a bad index does not announce a change that will not
    // come.
    if (!CheckIndex(bindingIndex, "ApplyBindingOverride")) return;
    InputSystem::onActionChange().Invoke(this, InputActionChange::BoundControlsAboutToChange);
    SetOverrideQuietly(bindingIndex, std::move(path));
    InputSystem::onActionChange().Invoke(this, InputActionChange::BoundControlsChanged);
}

void InputAction::RemoveBindingOverride(int bindingIndex) {
    if (!CheckIndex(bindingIndex, "RemoveBindingOverride")) return;
    ApplyBindingOverride(bindingIndex, "");
}

void InputAction::RemoveAllBindingOverrides() {
    InputSystem::onActionChange().Invoke(this, InputActionChange::BoundControlsAboutToChange);
    for (auto& binding : bindings_) binding.overridePath.clear();
    MarkBindingsChanged();
    RefreshValueKind();
    InputSystem::onActionChange().Invoke(this, InputActionChange::BoundControlsChanged);
}

// Decides between float and Vector2 values. An expected control type settles it alone; otherwise
// the first binding that is a composite or has a path that splits decides, and later ones are
// ignored. A 2DVector composite listed first makes the action a vector even if plain buttons
// follow. With no usable binding the action is a float.
void InputAction::RefreshValueKind() {
    if (!expectedControlType_.empty()) {
        vectorValued_ = IsVectorLayout(expectedControlType_);
        return;
    }
    vectorValued_ = false;
    for (const auto& binding : bindings_) {
        if (binding.isPartOfComposite) continue;
        if (binding.isComposite) {
            vectorValued_ = IsVectorComposite(binding.effectivePath());
            return;
        }
        std::string_view layout, control;
        if (!InputControlPath::Split(binding.effectivePath(), layout, control)) continue;
        if (const auto* def = detail::FindControlDefinition(layout, control))
            vectorValued_ = IsVectorLayout(def->layout);
        return;
    }
}

// --- resolving and evaluating ---

const std::vector<InputControl*>& InputAction::controls() {
    // Resolves on demand, so the list is current even for an action that is not being updated.
    // Without a system the last list is returned as it is.
    if (InputSystem* system = InputSystem::Current();
        system && resolvedGeneration_ != system->deviceGeneration())
        Resolve(*system);
    return allControls_;
}

// The cached pointer belongs to the device list it was resolved against, so it is handed out only
// while the generation still matches and the action is in progress.
InputControl* InputAction::activeControl() const {
    const InputSystem* system = InputSystem::Current();
    const bool fresh = system && resolvedGeneration_ == system->deviceGeneration();
    return fresh && (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed)
               ? activeControl_
               : nullptr;
}

// Rebuilds resolved_ with one entry for each binding, in the same order, because evaluation
// indexes both with one number. It must therefore run again after bindings or devices change and
// before the next Evaluate. Bindings that cannot be resolved keep an entry without controls rather
// than being dropped.
void InputAction::Resolve(InputSystem& system) {
    resolved_.assign(bindings_.size(), Resolved{});
    allControls_.clear();
    // Carries the kind of the latest composite head over to its parts; a plain binding resets it,
    // so a stray part after one gets no role.
    Composite composite = Composite::None;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const InputBinding& b = bindings_[i];
        Resolved& r = resolved_[i];
        const std::string& path = b.effectivePath();
        if (b.isComposite) {
            composite = IsVectorComposite(path) ? Composite::Vector2D
                        : IsAxisComposite(path) ? Composite::Axis1D
                                                : Composite::Unknown;
            r.composite = composite;
            if (composite == Composite::Unknown)
                Debug::LogError("Input action '" + name + "': unknown composite '" + path + "'");
            continue;
        }
        if (b.isPartOfComposite) {
            auto is = [&](const char* part) { return detail::EqualsIgnoreCase(b.name, part); };
            if (composite == Composite::Vector2D)
                r.part = is("up")      ? Part::Up
                         : is("down")  ? Part::Down
                         : is("left")  ? Part::Left
                         : is("right") ? Part::Right
                                       : Part::None;
            if (composite == Composite::Axis1D)
                r.part = is("negative")   ? Part::Negative
                         : is("positive") ? Part::Positive
                                          : Part::None;
        } else {
            composite = Composite::None;
        }
        std::string_view layout, control;
        if (!InputControlPath::Split(path, layout, control)) continue;
        // Takes the control from each matching device, not just the first, so with two devices of
        // a fitting layout either one can drive the binding.
        for (InputDevice* device : system.devices()) {
            if (!InputSystem::IsFirstLayoutBasedOnSecond(device->layout(), layout)) continue;
            if (InputControl* c = device->TryGetControl(control)) {
                r.controls.push_back(c);
                allControls_.push_back(c);
            }
        }
    }
    resolvedGeneration_ = system.deviceGeneration();
    activeControl_ = nullptr;
}

// Returns the greatest magnitude and its control. The first control is taken even at 0, so control
// is null only when the binding resolved to nothing; on a tie the earlier one stays.
float InputAction::Strongest(const Resolved& r, InputControl*& control) {
    float best = 0.0f;
    control = nullptr;
    for (InputControl* c : r.controls) {
        const float m = c->magnitude();
        if (!control || m > best) {
            best = m;
            control = c;
        }
    }
    return best;
}

// Combines the parts that directly follow head. Each role keeps its strongest binding, so two keys
// can both feed "up" without adding up to 2. The reported control is the strongest over all parts,
// even when opposite parts cancel out and the value is zero.
void InputAction::EvaluateComposite(size_t head, Vector2& value, InputControl*& control) const {
    float parts[7] = {};
    float strongest = 0.0f;
    control = nullptr;
    for (size_t j = head + 1; j < bindings_.size() && bindings_[j].isPartOfComposite; ++j) {
        InputControl* c = nullptr;
        const float m = Strongest(resolved_[j], c);
        float& slot = parts[static_cast<int>(resolved_[j].part)];
        slot = std::max(slot, m);
        if (c && (!control || m > strongest)) {
            strongest = m;
            control = c;
        }
    }
    auto pressed = [&](Part p) {
        return parts[static_cast<int>(p)] >= InputControl::kPressPoint ? 1.0f : 0.0f;
    };
    if (resolved_[head].composite == Composite::Vector2D) {
        // Digital and normalised: a diagonal is as long as a straight push.
        const Vector2 v(pressed(Part::Right) - pressed(Part::Left),
                        pressed(Part::Up) - pressed(Part::Down));
        value = v.sqrMagnitude() > 1.0f ? v.normalized() : v;
    } else if (resolved_[head].composite == Composite::Axis1D) {
        // Keeps the analog strength: positive 0.75 and negative 0.25 give 0.5, whereas the vector
        // case counts each part as 0 or 1.
        value = Vector2(
            parts[static_cast<int>(Part::Positive)] - parts[static_cast<int>(Part::Negative)],
            0.0f);
    } else {
        value = Vector2::zero();
    }
}

// Picks one winning binding instead of summing. Parts are skipped since their head evaluates them.
// The first binding with a control is taken even at rest, and a later one replaces it only when
// strictly stronger: actuations 0.4, 0.9, 0.9 leave the second as the winner.
void InputAction::Evaluate(Vector2& value, float& actuation, InputControl*& control) const {
    value = Vector2::zero();
    actuation = 0.0f;
    control = nullptr;
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].isPartOfComposite) continue;
        Vector2 v;
        InputControl* c = nullptr;
        if (bindings_[i].isComposite) {
            EvaluateComposite(i, v, c);
        } else {
            Strongest(resolved_[i], c);
            if (!c) continue;
            // A vector control is read whole only for a vector action; otherwise one number goes
            // into x and y stays 0, which is where the float ReadValue looks.
            v = c->isVector() && vectorValued_ ? c->ReadVector2() : Vector2(c->ReadValue(), 0.0f);
        }
        const float a = vectorValued_ ? v.magnitude() : std::fabs(v.x);
        if (c && (!control || a > actuation)) {
            value = v;
            actuation = a;
            control = c;
        }
    }
}

// Enters the phase, then calls the action's own listeners and after them the global ones. The
// phase is set first so that ReadValue inside a started or performed callback sees live data.
// Returns whether the caller may go on: false when a callback destroyed or disabled the action.
bool InputAction::Fire(InputActionPhase phase, InputControl* control, double time) {
    // Taken before any callback runs, because a callback may destroy this action; no member may be
    // touched once alive is false.
    const auto life = lifeToken();
    phase_ = phase;
    if (phase == InputActionPhase::Performed) performedFrame_ = Time::frameCount();
    CallbackContext context{this, phase, control, time};
    InputActionChange change = InputActionChange::ActionPerformed;
    switch (phase) {
        case InputActionPhase::Started:
            started.Invoke(context);
            change = InputActionChange::ActionStarted;
            break;
        case InputActionPhase::Performed:
            performed.Invoke(context);
            break;
        default:
            canceled.Invoke(context);
            change = InputActionChange::ActionCanceled;
            break;
    }
    if (!life->alive) return false;
    InputSystem::onActionChange().Invoke(this, change);
    if (!life->alive) return false;
    // Canceled lasts only as long as the callbacks; an action that is still enabled goes back to
    // Waiting, ready to start again.
    if (phase == InputActionPhase::Canceled && enabled_) phase_ = InputActionPhase::Waiting;
    return enabled_;
}

void InputAction::Update(InputSystem& system, double time) {
    if (resolvedGeneration_ != system.deviceGeneration()) {
        Resolve(system);
        // Forgets the last performed frame, so triggered() does not report a press made with the
        // former set of controls.
        performedFrame_ = -1;
    }
    Vector2 value;
    float a = 0.0f;
    InputControl* control = nullptr;
    Evaluate(value, a, control);
    // Has to be worked out before value_ is overwritten. The new state is then stored before any
    // callback fires, so listeners read the values that triggered them.
    const bool changed = value.x != value_.x || value.y != value_.y;
    value_ = value;
    actuation_ = a;
    activeControl_ = control;

    if (initialCheck_) {
        initialCheck_ = false;
        if (type_ == InputActionType::PassThrough) return;  // the state at enable is the baseline
    }

    switch (type_) {
        case InputActionType::Value:
            // Leaving rest fires Started and Performed in one update, a later change fires
            // Performed, and a return to exactly 0 cancels. Readings of 0, 0.3, 0.6, 0.6, 0 give
            // nothing, Started with Performed, Performed, nothing, Canceled.
            if (phase_ == InputActionPhase::Waiting) {
                if (a > 0.0f && Fire(InputActionPhase::Started, control, time))
                    Fire(InputActionPhase::Performed, control, time);
            } else if (a == 0.0f) {
                Fire(InputActionPhase::Canceled, control, time);
            } else if (changed) {
                Fire(InputActionPhase::Performed, control, time);
            }
            return;
        case InputActionType::Button:
            if (waitForRelease_) {
                if (a >= kReleasePoint) return;
                waitForRelease_ = false;
            }
            // A performed button holds until it drops below the release point. If it is then still
            // above 0, it cancels and starts again at once, so pressing deeper can perform once
            // more without a full release.
            if (phase_ == InputActionPhase::Performed) {
                if (a >= kReleasePoint) return;
                if (!Fire(InputActionPhase::Canceled, control, time) || a == 0.0f) return;
                Fire(InputActionPhase::Started, control, time);
                return;
            }
            // A light touch only starts the action. A reading already at the press point starts
            // and performs it in one update, as the code runs on to the checks below.
            if (phase_ == InputActionPhase::Waiting) {
                if (a == 0.0f || !Fire(InputActionPhase::Started, control, time)) return;
            }
            if (a == 0.0f)
                Fire(InputActionPhase::Canceled, control, time);
            else if (a >= InputControl::kPressPoint)
                Fire(InputActionPhase::Performed, control, time);
            return;
        case InputActionType::PassThrough:
            // There is no start or cancel while enabled: a return to 0 is performed like any other
            // change.
            if (changed) Fire(InputActionPhase::Performed, control, time);
            return;
    }
}

// --- enabling ---

void InputAction::Enable() {
    if (enabled_) return;
    EnableQuietly();
    InputSystem::onActionChange().Invoke(this, InputActionChange::ActionEnabled);
}

void InputAction::Disable() {
    if (!enabled_) return;
    const auto life = lifeToken();
    DisableQuietly();
    if (life->alive) InputSystem::onActionChange().Invoke(this, InputActionChange::ActionDisabled);
}

void InputAction::EnableQuietly() {
    if (enabled_) return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    initialCheck_ = true;
    value_ = Vector2::zero();
    actuation_ = 0.0f;
    activeControl_ = nullptr;
    // A button already held (the key that just finished a rebind) must be let go before it
    // counts; a value action reports what it is held at on its first update.
    waitForRelease_ = false;
    if (InputSystem* system = InputSystem::Current()) {
        if (resolvedGeneration_ != system->deviceGeneration()) Resolve(*system);
        Vector2 value;
        float a = 0.0f;
        InputControl* control = nullptr;
        Evaluate(value, a, control);
        waitForRelease_ = type_ == InputActionType::Button && a >= kReleasePoint;
        if (type_ == InputActionType::PassThrough) value_ = value;
    }
    detail::RegisterEnabled(this);
}

void InputAction::DisableQuietly() {
    if (!enabled_) return;
    const auto life = lifeToken();
    // Listeners get the cancel while the action still counts as enabled, so a start in progress
    // receives its end before the state is wiped.
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed)
        Fire(InputActionPhase::Canceled, activeControl(), Now());
    if (!life->alive) return;
    enabled_ = false;
    phase_ = InputActionPhase::Disabled;
    value_ = Vector2::zero();
    actuation_ = 0.0f;
    activeControl_ = nullptr;
    detail::UnregisterEnabled(this);
}

// True for the rest of the frame in which Performed last fired, even if the control has since been
// released.
bool InputAction::triggered() const {
    return enabled_ && performedFrame_ == Time::frameCount();
}

bool InputAction::IsPressed() const {
    return enabled_ && actuation_ >= InputControl::kPressPoint;
}

// --- values ---

void InputAction::ReportWrongType(bool askedForVector) const {
    if (reportedWrongType_) return;
    reportedWrongType_ = true;
    Debug::LogError(std::string("Input action '") + name + "' has " +
                    (askedForVector ? "a float" : "a Vector2") + " value and cannot be read as " +
                    (askedForVector ? "Vector2" : "float"));
}

template <>
float InputAction::ReadValue<float>() const {
    if (vectorValued_) {
        ReportWrongType(false);
        return 0.0f;
    }
    // Outside the started and performed phases the value reads as 0, so a canceled callback gets 0
    // whatever value_ holds.
    const bool live = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    return live ? value_.x : 0.0f;
}

template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    if (!vectorValued_) {
        ReportWrongType(true);
        return Vector2::zero();
    }
    const bool live = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    return live ? value_ : Vector2::zero();
}

template <>
float InputAction::CallbackContext::ReadValue<float>() const {
    // Reads the action's current value, not a copy taken with the event, so a context kept for
    // later gives later values and needs the action to be alive.
    return action ? action->ReadValue<float>() : 0.0f;
}

template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const {
    return action ? action->ReadValue<Vector2>() : Vector2::zero();
}

bool InputAction::CallbackContext::ReadValueAsButton() const {
    return action && action->IsPressed() && phase != InputActionPhase::Canceled;
}

// --- display strings ---

BindingDisplayString InputAction::GetBindingDisplayString(
    int bindingIndex, InputBinding::DisplayStringOptions options) const {
    BindingDisplayString out;
    if (!CheckIndex(bindingIndex, "GetBindingDisplayString")) return out;
    out.text = DisplayOf(bindingIndex, options, &out);
    return out;
}

// Builds the text of one binding, or joins the texts of a composite's parts by calling itself on
// them. The two "Dont" flags switch defaults off, so without them names are short and omit the
// device. Parts pass null because the device and control outputs describe a single control; for a
// composite they stay unfilled.
std::string InputAction::DisplayOf(int bindingIndex, InputBinding::DisplayStringOptions options,
                                   BindingDisplayString* parts) const {
    using O = InputBinding::DisplayStringOptions;
    const InputBinding& b = bindings_[bindingIndex];
    const std::string& path =
        HasFlag(options, O::IgnoreBindingOverrides) ? b.path : b.effectivePath();
    if (!b.isComposite) {
        auto human = InputControlPath::HumanReadableStringOptions::None;
        if (!HasFlag(options, O::DontUseShortDisplayNames))
            human = human | InputControlPath::HumanReadableStringOptions::UseShortNames;
        if (!HasFlag(options, O::DontOmitDevice))
            human = human | InputControlPath::HumanReadableStringOptions::OmitDevice;
        return InputControlPath::ToHumanReadableString(path, human,
                                                       parts ? &parts->deviceLayoutName : nullptr,
                                                       parts ? &parts->controlPath : nullptr);
    }
    // Composites read as their parts in a fixed order: up/left/down/right, negative/positive.
    std::vector<std::string_view> order;
    if (IsVectorComposite(path)) order = {"up", "left", "down", "right"};
    if (IsAxisComposite(path)) order = {"negative", "positive"};
    std::vector<std::pair<std::string_view, std::string>> partTexts;
    for (size_t j = bindingIndex + 1; j < bindings_.size() && bindings_[j].isPartOfComposite; ++j)
        partTexts.emplace_back(bindings_[j].name, DisplayOf(static_cast<int>(j), options, nullptr));
    std::string text;
    auto append = [&](const std::string& piece) {
        if (piece.empty()) return;
        if (!text.empty()) text += '/';
        text += piece;
    };
    if (order.empty()) {
        for (const auto& [part, piece] : partTexts) append(piece);
    } else {
        // Parts added as up W, down S, left A, right D read "W/A/S/D"; a part whose name is not in
        // the order is left out.
        for (std::string_view wanted : order)
            for (const auto& [part, piece] : partTexts)
                if (detail::EqualsIgnoreCase(part, wanted)) append(piece);
    }
    return text;
}

// --- rebinding ---

std::shared_ptr<InputActionRebindingOperation> InputAction::PerformInteractiveRebinding(
    int bindingIndex) {
    // A negative index means the first binding that is not a composite head, which may be a part.
    // If there is none, it stays negative and goes to the operation as it is.
    if (bindingIndex < 0) {
        for (size_t i = 0; i < bindings_.size() && bindingIndex < 0; ++i)
            if (!bindings_[i].isComposite) bindingIndex = static_cast<int>(i);
    }
    auto operation = std::make_shared<InputActionRebindingOperation>();
    operation->WithAction(this).WithTargetBinding(bindingIndex);
    std::string expected = expectedControlType_;
    if (bindingIndex >= 0 && bindingIndex < static_cast<int>(bindings_.size()) &&
        bindings_[bindingIndex].isPartOfComposite) {
        // Walks back to the head to learn which control a part needs: an axis composite uses
        // analog strength and takes "Axis", others take "Button". The action's own expected type,
        // such as Vector2, describes the whole composite and would not fit one part.
        int head = bindingIndex;
        while (head > 0 && !bindings_[head].isComposite) --head;
        expected = IsAxisComposite(bindings_[head].effectivePath()) ? "Axis" : "Button";
    }
    operation->WithExpectedControlType(std::move(expected));
    return operation;
}

}  // namespace engine
