#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::detail {

/// The world's delayed and repeating calls (Invoke), keyed by owner and method. They run by
/// game time, keep running while the owner is inactive and end with its destruction or a
/// cancel.
class DelayedCalls {
  public:
    void Schedule(Behaviour* owner, MethodKey key, MethodThunk call, double due, float repeatRate);
    /// Every call of the owner when `key` is null.
    void Cancel(const Behaviour* owner, const MethodKey* key);
    bool IsScheduled(const Behaviour* owner, const MethodKey* key) const;
    /// Runs the calls due by `now` (s of game time) that were scheduled before it began.
    void Run(double now);
    void Clear() { calls_.clear(); }

  private:
    struct Call {
        Ref<Behaviour> owner;
        MethodKey key;
        MethodThunk call;
        double due;  ///< s of game time
        float repeatRate;
        bool cancelled = false;
    };

    std::vector<Call> calls_;
};

}  // namespace engine::detail
