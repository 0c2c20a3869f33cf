#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine::detail {

/// The order every hook runs in: execution order, then creation.
inline bool RunsBefore(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder() != b->executionOrder())
        return a->executionOrder() < b->executionOrder();
    return a->creationSequence() < b->creationSequence();
}

/// The behaviours one per-frame hook is sent to, in hook order. Additions during a walk wait
/// until the walk ends; removals leave a hole that is swept afterwards.
class HookList {
  public:
    void Insert(Behaviour* b);
    void Remove(Behaviour* b);
    void Run(void (Behaviour::*hook)());

  private:
    void InsertNow(Behaviour* b);

    std::vector<Behaviour*> items_;    ///< sorted by RunsBefore
    std::vector<Behaviour*> pending_;  ///< added while the list was being walked
    bool walking_ = false;
    bool holes_ = false;
};

}  // namespace engine::detail
