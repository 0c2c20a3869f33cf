/*
 * Passes a behaviour's enabled changes, routines and delayed invokes on to the current World.
 * Routines and invokes are registered with this behaviour as owner, which is how StopAllRoutines
 * and the cancel and query calls select its entries. Except for SetEnabled, which tolerates having
 * no world, those calls need a current one.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "DelayedCalls.h"
#include "RoutineScheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (World* world = World::Current()) world->OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    // Answers from enabledCalled_, not from the enabled_ flag that SetEnabled writes.
    return enabledCalled_;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    auto state = World::Current()->routines().Start(this, std::move(routine));
    return state ? RoutineHandle(state) : RoutineHandle();
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World::Current()->routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    World::Current()->routines().StopAll(this);
}

void Behaviour::ScheduleInvoke(detail::MethodKey key, detail::MethodThunk call, float delay,
                               float repeatRate) {
    World* world = World::Current();
    // The due time is absolute game time: a delay of 2.5 at time 10 is due at 12.5. Negative
    // delays count as zero.
    const double due = world->clock().time + std::max(0.0f, delay);
    world->delayedCalls().Schedule(this, key, call, due, repeatRate);
}

void Behaviour::CancelInvokeKey(const detail::MethodKey& key, bool matchKey) {
    World::Current()->delayedCalls().Cancel(this, matchKey ? &key : nullptr);
}

bool Behaviour::IsInvokingKey(const detail::MethodKey& key, bool matchKey) const {
    return World::Current()->delayedCalls().IsScheduled(this, matchKey ? &key : nullptr);
}

}  // namespace engine
