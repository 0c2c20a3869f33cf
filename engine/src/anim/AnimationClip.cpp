/*
 * Holds an animation's curves, events and length, with events in time order and one curve per path
 * and property.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->SetLength(length);
    clip->loop = loop;
    return clip;
}

// Keys and events can stretch the clip: a set length of 1 with a last key at 1.5 gives 1.5.
float AnimationClip::length() const {
    float longest = length_;
    for (const Curve& c : curves_)
        if (!c.curve.keys().empty()) longest = std::max(longest, c.curve.keys().back().time);
    if (!events_.empty()) longest = std::max(longest, events_.back().time);
    return longest;
}

void AnimationClip::SetLength(float seconds) {
    length_ = seconds > 0.0f ? seconds : 0.0f;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    // Animator compares this number to learn that its bindings are out of date.
    ++version_;
    for (Curve& c : curves_) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    curves_.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places an event behind those of equal time, so they keep the order they were
    // added in.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(at, std::move(event));
}

}  // namespace engine
