#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::detail {

/// Shared by the scheduler and the handles of one started routine.
struct RoutineState {
    Routine::Handle handle{};
    Ref<Behaviour> owner;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace engine::detail
