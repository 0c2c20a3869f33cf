#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (World* world = World::Current()) world->OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabledCalled_;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return World::Current()->StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World::Current()->StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    World::Current()->StopRoutines(this);
}

void Behaviour::ScheduleInvoke(detail::MethodKey key, std::function<void()> call, float delay,
                               float repeatRate) {
    World::Current()->ScheduleInvoke(this, key, std::move(call), delay, repeatRate);
}

void Behaviour::CancelInvokeKey(const detail::MethodKey& key, bool matchKey) {
    World::Current()->CancelInvoke(this, matchKey ? &key : nullptr);
}

bool Behaviour::IsInvokingKey(const detail::MethodKey& key, bool matchKey) const {
    return World::Current()->IsInvoking(this, matchKey ? &key : nullptr);
}

}  // namespace engine
