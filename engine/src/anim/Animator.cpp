/*
 * Plays the states of an AnimatorController on a transform hierarchy. Each Advance moves the
 * state's time, fires the events passed on the way, writes the curves to their targets and then
 * looks for a transition. Names from the controller are resolved to indices, and version numbers
 * on the controller and the clip tell when to resolve them again. Event handlers may switch state
 * or destroy the animator, so code that calls them checks a Ref to itself and the stateEntries_
 * counter before going on.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemCache.h"

namespace engine {
namespace {

constexpr int kMostCyclesPerFrame = 64;  ///< a looping clip fires at most this many rounds a frame

bool IsRotation(AnimatedProperty p) {
    return p == AnimatedProperty::LocalEulerAnglesX || p == AnimatedProperty::LocalEulerAnglesY ||
           p == AnimatedProperty::LocalEulerAnglesZ;
}

}  // namespace

// Transitions are resolved before the reset enters the default state. A null controller leaves the
// animator with no state, values or transitions.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    ResolveTransitions();
    ResetToDefaults();
}

// Needs a controller and an index within its parameters, neither of which is checked here.
Animator::Value Animator::DefaultValue(size_t parameter) const {
    const AnimatorControllerParameter& p = controller_->parameters()[parameter];
    Value v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    v.b = p.defaultBool;
    return v;
}

// Brings transitions and values up to date after the controller has grown. Values already set are
// kept: with two values and three parameters, only index 2 is filled in.
void Animator::CatchUpWithController() {
    if (!controller_ || controller_->version() == resolvedVersion_) return;
    ResolveTransitions();
    // Parameters added since the controller was set start at their defaults.
    for (size_t i = values_.size(); i < controller_->parameters().size(); ++i)
        values_.push_back(DefaultValue(i));
}

void Animator::ResetToDefaults() {
    // -1 stands for no state, which makes Advance return at once.
    state_ = -1;
    clip_.reset();
    bindings_.clear();
    values_.clear();
    if (!controller_) return;
    for (size_t i = 0; i < controller_->parameters().size(); ++i)
        values_.push_back(DefaultValue(i));
    // The current state is dropped even when the controller has no default state to enter.
    if (controller_->defaultState() >= 0) EnterState(controller_->defaultState(), 0.0f);
}

// Starts a state from the given fraction of its clip: 0.5 on a clip of 2 seconds sets time_ to 1.
// The state index must be valid, as it is not checked.
void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    clip_ = controller_->states()[static_cast<size_t>(state)].clip;
    // clip_ has to be set before this line, because StateLength reads it.
    time_ = static_cast<double>(normalizedTime) * StateLength();
    // Lets the first Advance include events that sit exactly on the start time.
    fresh_ = true;
    // Counts entries rather than comparing states, so that restarting the same state is noticed
    // too.
    ++stateEntries_;
    BindCurves();
}

float Animator::StateLength() const {
    return clip_ ? clip_->length() : 0.0f;
}

// Groups the clip's curves by target, so that ApplyCurves can gather all axes of a transform and
// write them together. A curve whose object is missing is logged and skipped; the others still
// play.
void Animator::BindCurves() {
    bindings_.clear();
    if (!clip_) return;
    boundClipVersion_ = clip_->version();
    const auto& curves = clip_->curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const auto& c = curves[i];
        Transform* target = c.path.empty() ? transform() : transform()->Find(c.path);
        if (!target) {
            Debug::LogError("Animator " + ToString() + ": clip " + clip_->name +
                            " animates a missing object '" + c.path + "'");
            continue;
        }
        Binding* binding = nullptr;
        for (Binding& b : bindings_)
            if (b.target.get() == target) binding = &b;
        if (!binding) {
            // The angles at bind time are kept for rotation axes that have no curve of their own.
            bindings_.push_back({Ref<Transform>(target), {}, target->localEulerAngles(), false});
            binding = &bindings_.back();
        }
        // Stores the curve's index, as a pointer would dangle once the clip's curve list grows.
        binding->curves.push_back(i);
        binding->rotates = binding->rotates || IsRotation(c.property);
    }
}

// There is a single layer, reached as 0 or as -1. Playing the state that is already current starts
// it over. On an unknown layer or state the animator logs an error and carries on as before.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        Debug::LogError("Animator " + ToString() + ": layer " + std::to_string(layer) +
                        " does not exist");
        return;
    }
    if (!controller_) {
        Debug::LogError("Animator " + ToString() + " has no controller to play \"" +
                        std::string(stateName) + "\"");
        return;
    }
    const int index = controller_->FindState(stateName);
    if (index < 0) {
        Debug::LogError("Animator " + ToString() + ": state \"" + std::string(stateName) +
                        "\" could not be found");
        return;
    }
    EnterState(index, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float transitionDuration, int layer) {
    Play(stateName, layer, 0.0f);
}

// Unlike Play, this asks without logging anything.
bool Animator::HasState(int layer, std::string_view stateName) const {
    return (layer == 0 || layer == -1) && controller_ && controller_->FindState(stateName) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0 && layer != -1) {
        Debug::LogError("Animator " + ToString() + ": layer " + std::to_string(layer) +
                        " does not exist");
        return info;
    }
    // Without a current state the caller gets a default-constructed info.
    if (!controller_ || state_ < 0) return info;
    const auto& state = controller_->states()[static_cast<size_t>(state_)];
    info.name = state.name;
    info.length = StateLength();
    info.speed = state.speed;
    info.loop = clip_ && clip_->loop;
    info.normalizedTime = NormalizedTime();
    return info;
}

// The result is not wrapped: 3 seconds into a looping clip of 2 seconds gives 1.5. A state without
// length counts as finished, at 1, as soon as any time has passed, so an exit time up to 1 can
// still be reached.
float Animator::NormalizedTime() const {
    const float length = StateLength();
    return length > 0.0f ? static_cast<float>(time_ / length) : (time_ > 0.0 ? 1.0f : 0.0f);
}

// Turns a name into the index shared by the controller's parameters and values_, or logs and
// returns -1 if the name is unknown or the type differs. The action is the caller's name, used in
// the message.
int Animator::Parameter(std::string_view name, AnimatorControllerParameterType type,
                        const char* action) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        Debug::LogError("Animator " + ToString() + ": parameter '" + std::string(name) +
                        "' does not exist");
        return -1;
    }
    if (controller_->parameters()[static_cast<size_t>(index)].type != type) {
        Debug::LogError("Animator " + ToString() + ": parameter '" + std::string(name) +
                        "' is not of the type " + action + " expects");
        return -1;
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Catching up first gives a parameter added since the last update its slot in values_, which
    // the write below relies on.
    CatchUpWithController();
    const int i = Parameter(name, AnimatorControllerParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorControllerParameterType::Float, "GetFloat");
    // A const getter cannot catch up, so ValueOf supplies the default for a parameter that has no
    // slot yet.
    return i >= 0 ? ValueOf(i).f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    CatchUpWithController();
    const int i = Parameter(name, AnimatorControllerParameterType::Int, "SetInteger");
    if (i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorControllerParameterType::Int, "GetInteger");
    return i >= 0 ? ValueOf(i).i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    CatchUpWithController();
    const int i = Parameter(name, AnimatorControllerParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorControllerParameterType::Bool, "GetBool");
    return i >= 0 && ValueOf(i).b;
}
// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or the
// animator resets.
void Animator::SetTrigger(std::string_view name) {
    CatchUpWithController();
    const int i = Parameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    CatchUpWithController();
    const int i = Parameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<size_t>(i)].b = false;
}

// The owner's life token is stored with the call, so Dispatch can pass over the handler once the
// owner is gone. An owner is therefore required.
void Animator::Bind(std::string functionName, const Object* owner,
                    std::function<void(const AnimationEvent&)> call) {
    if (!owner) {
        Debug::LogError("Animator " + ToString() + ": a handler for '" + functionName +
                        "' needs an owner");
        return;
    }
    handlers_.push_back({std::move(functionName), owner->lifeToken(), std::move(call)});
}

// Calls every handler bound to the event's function name whose owner is alive, in the order they
// were bound. If there is none, an error is logged.
void Animator::Dispatch(const AnimationEvent& event) {
    bool handled = false;
    const Ref<Animator> self(this);
    // Indexed with a copy of each call: a handler may bind more handlers, or destroy us.
    for (size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].name != event.functionName || !handlers_[i].life->alive) continue;
        handled = true;
        auto call = handlers_[i].call;
        call(event);
        // After the animator is destroyed, handlers_ must not be touched again.
        if (!self) return;
    }
    if (!handled)
        Debug::LogError("AnimationEvent '" + event.functionName + "' on " + ToString() +
                        " has no receiver");
}

// Fires the events in the span after from, up to and including to. Leaving out the start keeps an
// event on a frame boundary from firing in both frames; inclusiveStart admits it for a state just
// entered. When time runs backwards, nothing fires.
void Animator::FireEvents(double from, double to, bool inclusiveStart) {
    // Holds the clip alive while handlers run, even if one of them switches state.
    const std::shared_ptr<AnimationClip> clip = clip_;
    if (!clip || clip->events().empty() || to < from) return;
    const Ref<Animator> self(this);
    const unsigned entry = stateEntries_;
    const double length = clip->length();
    auto due = [&](double t) { return (inclusiveStart ? t >= from : t > from) && t <= to; };
    auto fire = [&](double offset) {
        for (size_t i = 0; i < clip->events().size(); ++i) {
            if (!due(offset + clip->events()[i].time)) continue;
            // The event is copied because a handler may add events to this clip and move the
            // list's storage.
            const AnimationEvent event = clip->events()[i];
            Dispatch(event);
            if (!self || stateEntries_ != entry) return false;  // destroyed, or a new state
        }
        return true;
    };
    if (!clip->loop || length <= 0.0) {
        fire(0.0);
        return;
    }
    // Times grow across rounds, so each round's events are shifted by its start. For a looping
    // clip of 2 seconds with an event at 0.5, a step from 1.9 to 2.6 visits rounds 0 and 1 and
    // fires at 2.5.
    const double first = std::floor(from / length);
    // The cap bounds the work when a very short clip meets a long frame.
    const double last = std::min(std::floor(to / length), first + kMostCyclesPerFrame);
    for (double cycle = first; cycle <= last; ++cycle)
        if (!fire(cycle * length)) return;
}

void Animator::ApplyCurves(float clipTime) {
    if (!clip_) return;
    // A changed clip may have new curves, so targets are looked up again before any index is used.
    if (clip_->version() != boundClipVersion_) BindCurves();
    const auto& curves = clip_->curves();
    for (Binding& b : bindings_) {
        Transform* t = b.target.get();
        if (!t) continue;
        // Position and scale start from the current values, so axes without a curve keep what
        // other code gave them. Rotation starts from the angles saved at binding.
        Vector3 position = t->localPosition(), scale = t->localScale(), euler = b.restEuler;
        bool moves = false, scales = false;
        for (size_t index : b.curves) {
            if (index >= curves.size()) continue;
            const float v = curves[index].curve.Evaluate(clipTime);
            const AnimatedProperty p = curves[index].property;
            // Active lies outside the triples below and is read as a switch, on from 0.5 upwards.
            // SetActive is called just when the state changes, not every frame.
            if (p == AnimatedProperty::Active) {
                if (t->gameObject()->activeSelf() != (v >= 0.5f))
                    t->gameObject()->SetActive(v >= 0.5f);
                continue;
            }
            // The enum runs position, rotation, scale, three axes each.
            const int group = static_cast<int>(p) / 3, axis = static_cast<int>(p) % 3;
            (group == 0 ? position : group == 1 ? euler : scale)[axis] = v;
            // For example, a property value of 5 gives group 1 and axis 2, the z angle.
            moves = moves || group == 0;
            scales = scales || group == 2;
        }
        // Groups without a curve are not written, which leaves them free for other code to drive.
        if (moves) t->SetLocalPosition(position);
        if (b.rotates) t->SetLocalEulerAngles(euler);
        if (scales) t->SetLocalScale(scale);
    }
}

// Translates the names in the controller's transitions into indices, so that the check in each
// frame compares no strings.
void Animator::ResolveTransitions() {
    transitions_.clear();
    if (!controller_) return;
    resolvedVersion_ = controller_->version();
    for (const auto& t : controller_->transitions()) {
        ResolvedTransition r;
        // -1 means from any state. FindState also returns -1 for an unknown name, which is why the
        // validity test below looks at whether the name was empty.
        r.from = t.from.empty() ? -1 : controller_->FindState(t.from);
        r.to = controller_->FindState(t.to);
        r.hasExitTime = t.hasExitTime;
        r.exitTime = t.exitTime;
        bool valid = r.to >= 0 && (t.from.empty() || r.from >= 0);
        for (const auto& c : t.conditions) {
            const int p = controller_->FindParameter(c.parameter);
            valid = valid && p >= 0;
            r.conditions.push_back({c.mode, p, c.threshold});
        }
        // One missing name drops the whole transition, as ignoring just the broken condition would
        // let it fire too easily.
        if (!valid) {
            Debug::LogError("AnimatorController " + controller_->name + ": the transition \"" +
                            t.from + "\" -> \"" + t.to + "\" names a missing state or parameter");
            continue;
        }
        transitions_.push_back(std::move(r));
    }
}

// Falls back to the controller's default for a parameter added after values_ was last filled.
Animator::Value Animator::ValueOf(int parameter) const {
    const auto index = static_cast<size_t>(parameter);
    return index < values_.size() ? values_[index] : DefaultValue(index);
}

// Bools and triggers answer to If and IfNot, numbers to the four comparisons. A mode that does not
// fit the parameter's type never holds, which blocks its transition.
bool Animator::Holds(const ResolvedCondition& c) const {
    const auto& p = controller_->parameters()[static_cast<size_t>(c.parameter)];
    const Value v = ValueOf(c.parameter);
    float number = 0.0f;
    switch (p.type) {
        case AnimatorControllerParameterType::Bool:
        case AnimatorControllerParameterType::Trigger:
            if (c.mode == AnimatorConditionMode::If) return v.b;
            if (c.mode == AnimatorConditionMode::IfNot) return !v.b;
            return false;
        case AnimatorControllerParameterType::Float:
            number = v.f;
            break;
        case AnimatorControllerParameterType::Int:
            // Ints are compared as floats, which is exact up to 16777216.
            number = static_cast<float>(v.i);
            break;
    }
    switch (c.mode) {
        case AnimatorConditionMode::Greater:
            return number > c.threshold;
        case AnimatorConditionMode::Less:
            return number < c.threshold;
        case AnimatorConditionMode::Equals:
            return number == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return number != c.threshold;
        default:
            return false;
    }
}

// Takes the first transition in list order that is ready, so earlier ones have priority and at
// most one is taken per call.
void Animator::CheckTransitions() {
    const float normalized = NormalizedTime();
    for (const ResolvedTransition& t : transitions_) {
        // An any-state transition does not lead back into the current state, where it could
        // restart it every frame. One that names the current state as its source may do so.
        if (t.from != state_ && !(t.from == -1 && t.to != state_)) continue;
        // Normalized time keeps growing over the rounds of a loop, so an exit time of 0.9 stays
        // met from then on, in later rounds too.
        if (t.hasExitTime && normalized < t.exitTime) continue;
        bool all = true;
        // With no conditions this stays true, and the exit time alone decides.
        for (const auto& c : t.conditions) all = all && Holds(c);
        if (!all) continue;
        // Taking the transition uses up the triggers it tested, so one SetTrigger does not also
        // start the next transition.
        for (const auto& c : t.conditions)
            if (controller_->parameters()[static_cast<size_t>(c.parameter)].type ==
                AnimatorControllerParameterType::Trigger)
                values_[static_cast<size_t>(c.parameter)].b = false;
        EnterState(t.to, 0.0f);
        return;
    }
}

void Animator::Advance(float scaledDelta, float unscaledDelta) {
    if (!controller_ || state_ < 0) return;
    CatchUpWithController();
    if (static_cast<size_t>(state_) >= controller_->states().size()) return;
    const auto& state = controller_->states()[static_cast<size_t>(state_)];
    // The speeds multiply: a delta of 0.1 with speed 2 and state speed 0.5 still moves time by
    // 0.1.
    const float dt =
        (updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta) * speed *
        state.speed;
    const Ref<Animator> self(this);
    const unsigned entry = stateEntries_;
    const double before = time_;
    time_ += dt;
    const bool fresh = fresh_;
    // Cleared before the events fire, because a handler that enters a state sets it again for that
    // state.
    fresh_ = false;
    FireEvents(before, time_, fresh);
    if (!self || stateEntries_ != entry) return;  // a handler played another state
    const float length = StateLength();
    // time_ itself stays unwrapped for NormalizedTime. At 5 seconds, a looping clip of 2 seconds
    // is sampled at 1, while one that does not loop holds its end at 2.
    double clipTime = time_;
    if (length > 0.0f)
        clipTime = clip_ && clip_->loop ? std::fmod(time_, double(length))
                                        : std::min(time_, double(length));
    ApplyCurves(static_cast<float>(clipTime));
    // Runs after the curves, so a state entered here shows its first pose on the next Advance.
    CheckTransitions();
}

void Animator::OnEnable() {
    if (!system_) system_ = SystemCache<AnimationSystem>::Get();
    if (system_) system_->Add(this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(this);
    // Unless the state is kept, parameters and handled time are lost here, and the default state
    // is ready for the next enable.
    if (!keepAnimatorStateOnDisable) ResetToDefaults();
}

}  // namespace engine
