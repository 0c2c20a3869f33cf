#include "ActionRegistry.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionRebindingOperation.h"
#include "engine/input/InputSystem.h"

namespace engine::detail {

namespace {

// Actions remove themselves when disabled or destroyed, so the pointers here are live.
// The list is never destroyed: assets cached for the whole run destroy their actions
// during static teardown, after a function-local list would already be gone.
std::vector<InputAction*>& Enabled() {
    static auto* actions = new std::vector<InputAction*>;
    return *actions;
}

}  // namespace

void RegisterEnabled(InputAction* action) {
    auto& actions = Enabled();
    if (std::find(actions.begin(), actions.end(), action) == actions.end())
        actions.push_back(action);
}

void UnregisterEnabled(InputAction* action) {
    std::erase(Enabled(), action);
}

void UpdateActions(InputSystem& system) {
    InputActionRebindingOperation::UpdateAll(system);
    // Handlers may enable, disable or destroy actions: walk a copy of handles to them.
    static std::vector<Ref<InputAction>> walk;
    walk.assign(Enabled().begin(), Enabled().end());
    const double time = World::Current() ? World::Current()->realtime() : 0.0;
    for (const Ref<InputAction>& ref : walk)
        if (InputAction* action = ref.get(); action && action->enabled())
            action->Update(system, time);
    walk.clear();
}

}  // namespace engine::detail
