/*
 * Advances animators, then tweens, then parent constraints, once per Animate call. Constraints
 * come last so that they follow the poses the other two have just written. Components register
 * themselves through Add and Remove, while tweens are shared pointers that leave the list once
 * they are no longer active.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/anim/Tween.h"
#include "engine/core/SystemCache.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) {
    SystemCache<AnimationSystem>::Remember(world, *this);
}

AnimationSystem::~AnimationSystem() {
    SystemCache<AnimationSystem>::Forget(*this);
}

AnimationSystem* AnimationSystem::Current() {
    return SystemCache<AnimationSystem>::Find();
}

void AnimationSystem::Add(Animator* animator) {
    animators_.Add(animator);
}
void AnimationSystem::Remove(Animator* animator) {
    animators_.Remove(animator);
}
void AnimationSystem::Add(ParentConstraint* constraint) {
    constraints_.Add(constraint);
}
void AnimationSystem::Remove(ParentConstraint* constraint) {
    constraints_.Remove(constraint);
}

void AnimationSystem::Add(std::shared_ptr<Tween> tween) {
    // A tween added during the tween walk waits in added_ and first advances on the next Animate.
    // One added by an animation event goes straight into tweens_, since walking_ is still false
    // then, and advances in the same call.
    if (!tween) return;
    (walking_ ? added_ : tweens_).push_back(std::move(tween));
}

// Both lists count, as finished tweens stay in tweens_ until the sweep and new ones may still wait
// in added_.
int AnimationSystem::tweenCount() const {
    int count = 0;
    for (const auto& t : tweens_) count += t->IsActive() ? 1 : 0;
    for (const auto& t : added_) count += t->IsActive() ? 1 : 0;
    return count;
}

int AnimationSystem::KillTweens(const void* target, bool complete) {
    int killed = 0;
    for (auto* list : {&tweens_, &added_}) {
        // By index: killing runs handlers, which may start tweens.
        for (size_t i = 0; i < list->size(); ++i) {
            // The copy keeps the tween alive and reachable if a handler makes the vector
            // reallocate during Kill.
            std::shared_ptr<Tween> t = (*list)[i];
            if (t->target() != target || !t->IsActive()) continue;
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void AnimationSystem::Animate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();

    // An animation event may enable or disable animators; the registry keeps the walk whole.
    animators_.ForEach([&](Animator& a) { a.Advance(scaled, unscaled); });

    walking_ = true;
    // Nothing leaves the list while it is walked; tweens made meanwhile wait in added_.
    for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->Advance(scaled, unscaled);
    walking_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); }),
                  tweens_.end());
    // A tween killed while it waited is dropped here without ever having advanced.
    for (auto& t : added_)
        if (t->IsActive()) tweens_.push_back(std::move(t));
    added_.clear();

    constraints_.ForEach([](ParentConstraint& c) { c.Evaluate(); });
}

}  // namespace engine
