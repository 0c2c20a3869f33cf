/*
 * Keeps delayed calls in a list and runs the due ones in the order they were scheduled. Cancel
 * only marks entries, so it can be used from inside a running call without shifting the list; Run
 * erases marked and ownerless entries at its end.
 */
#include "DelayedCalls.h"

#include <algorithm>

namespace engine::detail {

void DelayedCalls::Schedule(Behaviour* owner, MethodKey key, MethodThunk call, double due,
                            float repeatRate) {
    calls_.push_back({Ref<Behaviour>(owner), key, call, due, repeatRate});
}

void DelayedCalls::Cancel(const Behaviour* owner, const MethodKey* key) {
    for (auto& c : calls_)
        if (c.owner.get() == owner && (!key || c.key == *key)) c.cancelled = true;
}

bool DelayedCalls::IsScheduled(const Behaviour* owner, const MethodKey* key) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.get() == owner && (!key || c.key == *key);
    });
}

void DelayedCalls::Run(double now) {
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || !calls_[i].owner) {
            calls_[i].cancelled = true;
            continue;
        }
        // The small tolerance lets a call run whose due time lies a rounding error above now.
        if (calls_[i].due > now + 1e-9) continue;
        // Calls may schedule more (and so move the vector); work on a copy.
        const MethodThunk call = calls_[i].call;
        const MethodKey key = calls_[i].key;
        Behaviour* owner = calls_[i].owner.get();
        if (calls_[i].repeatRate > 0.0f) {
            // Counting from the due time rather than now keeps the rhythm: due 1.0 with rate 0.5,
            // run at 1.2, is next due at 1.5.
            calls_[i].due += calls_[i].repeatRate;
        } else {
            // Marked before the call, so IsScheduled no longer counts it while it runs.
            calls_[i].cancelled = true;
        }
        call(owner, key);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace engine::detail
