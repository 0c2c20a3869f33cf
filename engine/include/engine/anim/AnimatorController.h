#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// If / IfNot test a bool or trigger; Greater and Less a float or int against the threshold;
/// Equals and NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
};

/// From one state (or any state, with an empty `from`) to another when every condition holds
/// and, with an exit time, once the state's normalized time has reached it. Switching is
/// immediate: the window host has no blending either.
struct AnimatorStateTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  ///< normalized time of the source state
};

/// The states, parameters and transitions an Animator runs; an asset shared by animators.
class AnimatorController : public Object {
  public:
    /// The first state added is the default one unless another is chosen.
    AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> clip);
    void AddParameter(AnimatorControllerParameter parameter);
    void AddParameter(std::string parameterName, AnimatorControllerParameterType type);
    void AddTransition(AnimatorStateTransition transition);

    /// -1 when there is no such state.
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;

    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorStateTransition>& transitions() const { return transitions_; }

    int defaultState() const { return defaultState_; }
    /// An unknown state is an error line and changes nothing.
    void SetDefaultState(std::string_view stateName);

    /// Grows with every change; animators re-resolve their names against it.
    std::uint64_t version() const { return version_; }

  private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorStateTransition> transitions_;
    int defaultState_ = -1;
    std::uint64_t version_ = 0;
};

}  // namespace engine
