#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  ///< cycles played: 0.5 halfway through the first
    float length = 0.0f;          ///< s
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Plays the states of its controller on its object after Update (the Animate phase): one
/// layer, no blending. Play(state) starts a state from the beginning even when it is already
/// playing. Each frame the state's time advances, the events whose time was passed fire once
/// (those at time 0 when the state starts), the clip's curves are applied and the transitions
/// are checked. Disabling the animator, or deactivating its object, resets the state and the
/// parameters to the controller's defaults unless keepAnimatorStateOnDisable is set.
class Animator : public Behaviour {
  public:
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    /// Starts the default state with default parameters.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    /// An unknown state is an error line and changes nothing. Layer -1 and 0 mean the one
    /// layer; normalizedTime sets where the state starts.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    /// Play: there is no blending.
    void CrossFade(std::string_view stateName, float transitionDuration, int layer = -1);
    bool HasState(int layer, std::string_view stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // Parameters: an unknown name or a parameter of another type is an error line.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// Set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Binds an event name to a method of `owner`; the handler is dropped when the owner dies.
    /// An event that fires with no handler is an error line naming it.
    template <class T>
    void AddEventHandler(std::string functionName, T* owner, void (T::*method)()) {
        Bind(std::move(functionName), owner,
             [owner, method](const AnimationEvent&) { (owner->*method)(); });
    }
    template <class T>
    void AddEventHandler(std::string functionName, T* owner, void (T::*method)(float)) {
        Bind(std::move(functionName), owner,
             [owner, method](const AnimationEvent& e) { (owner->*method)(e.floatParameter); });
    }
    template <class T>
    void AddEventHandler(std::string functionName, T* owner, void (T::*method)(int)) {
        Bind(std::move(functionName), owner,
             [owner, method](const AnimationEvent& e) { (owner->*method)(e.intParameter); });
    }
    template <class T>
    void AddEventHandler(std::string functionName, T* owner,
                         void (T::*method)(const std::string&)) {
        Bind(std::move(functionName), owner,
             [owner, method](const AnimationEvent& e) { (owner->*method)(e.stringParameter); });
    }
    template <class T>
    void AddEventHandler(std::string functionName, T* owner,
                         void (T::*method)(const AnimationEvent&)) {
        Bind(std::move(functionName), owner,
             [owner, method](const AnimationEvent& e) { (owner->*method)(e); });
    }

    void OnEnable() override;
    void OnDisable() override;

    /// Called by the animation system once per frame.
    void Advance(float scaledDelta, float unscaledDelta);

  private:
    struct Handler {
        std::string name;
        std::shared_ptr<detail::LifeToken> life;
        std::function<void(const AnimationEvent&)> call;
    };
    struct Binding {
        Ref<Transform> target;
        std::vector<size_t> curves;  ///< indices into the clip's curves
        Vector3 restEuler;           ///< the axes no curve drives keep these
        bool rotates = false;
    };
    struct ResolvedCondition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct ResolvedTransition {
        int from;  ///< -1 for any state
        int to;
        bool hasExitTime;
        float exitTime;
        std::vector<ResolvedCondition> conditions;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void Bind(std::string functionName, const Object* owner,
              std::function<void(const AnimationEvent&)> call);
    void ResetToDefaults();
    /// Re-resolves the transitions and takes in new parameters once the controller changed.
    void CatchUpWithController();
    Value DefaultValue(size_t parameter) const;
    /// The parameter's value; one the controller gained since the last catch-up reads its default.
    Value ValueOf(int parameter) const;
    void EnterState(int state, float normalizedTime);
    void BindCurves();
    void FireEvents(double from, double to, bool inclusiveStart);
    void Dispatch(const AnimationEvent& event);
    void ApplyCurves(float clipTime);
    void CheckTransitions();
    bool Holds(const ResolvedCondition& c) const;
    void ResolveTransitions();
    int Parameter(std::string_view name, AnimatorControllerParameterType type,
                  const char* action) const;
    float StateLength() const;
    /// Cycles of the current state played; read every frame, so it builds no state info.
    float NormalizedTime() const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0.0;   ///< s into the state
    bool fresh_ = false;  ///< entered since the last advance: its start events are due
    unsigned stateEntries_ = 0;
    std::shared_ptr<AnimationClip> clip_;  ///< the state's clip, held while it plays
    std::uint64_t boundClipVersion_ = 0;
    std::vector<Binding> bindings_;
    std::vector<ResolvedTransition> transitions_;
    std::uint64_t resolvedVersion_ = ~std::uint64_t{0};
    std::vector<Handler> handlers_;
    AnimationSystem* system_ = nullptr;
};

}  // namespace engine
