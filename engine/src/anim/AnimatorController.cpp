/*
 * Stores the states, parameters and transitions that animators play from. States and parameters
 * are found by name and referred to by index. Successful edits made through these methods raise
 * version_, which is how an Animator notices that it must resolve its transitions again.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Debug.h"

namespace engine {

// A repeated name keeps the state and its index and replaces the clip. The reference returned
// points into a vector, so adding another state may invalidate it.
AnimatorState& AnimatorController::AddState(std::string stateName,
                                            std::shared_ptr<AnimationClip> clip) {
    ++version_;
    if (int existing = FindState(stateName); existing >= 0) {
        Debug::LogError("AnimatorController " + name + ": state \"" + stateName +
                        "\" exists; its clip was replaced");
        states_[static_cast<size_t>(existing)].clip = std::move(clip);
        return states_[static_cast<size_t>(existing)];
    }
    states_.push_back({std::move(stateName), std::move(clip), 1.0f});
    // The first state added becomes the default until SetDefaultState picks another.
    if (defaultState_ < 0) defaultState_ = 0;
    return states_.back();
}

void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    // The first parameter of a name wins; a duplicate changes nothing, not even the version.
    if (FindParameter(parameter.name) >= 0) {
        Debug::LogError("AnimatorController " + name + ": parameter \"" + parameter.name +
                        "\" exists");
        return;
    }
    parameters_.push_back(std::move(parameter));
    ++version_;
}

void AnimatorController::AddParameter(std::string parameterName,
                                      AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    AddParameter(std::move(p));
}

// Names are not checked here, so a transition may be added before its states. Animator reports
// those still missing when it resolves them.
void AnimatorController::AddTransition(AnimatorStateTransition transition) {
    transitions_.push_back(std::move(transition));
    ++version_;
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// An unknown name keeps the former default. Running animators stay in their state and use the new
// default at their next reset.
void AnimatorController::SetDefaultState(std::string_view stateName) {
    const int index = FindState(stateName);
    if (index < 0) {
        Debug::LogError("AnimatorController " + name + ": no state \"" + std::string(stateName) +
                        "\" to start in");
        return;
    }
    defaultState_ = index;
    ++version_;
}

}  // namespace engine
