/*
 * Groups actions under one name and enables or disables them together. AddAction takes ownership
 * of each action and points it back at the map. Whether the map is enabled is not stored but
 * derived from its actions on every call, and Enable and Disable use that to raise at most one
 * map-level event per call.
 */
#include "engine/input/InputActionMap.h"

#include "FindByNameOrId.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputActionMap::InputActionMap(std::string mapName, Guid id) : id_(id) {
    name = std::move(mapName);
}

InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::GetAction(int index) const {
    if (index >= 0 && index < static_cast<int>(actions_.size())) return actions_[index].get();
    Debug::LogError("Input action map '" + name + "' has no action " + std::to_string(index) +
                    " (" + std::to_string(actions_.size()) + " actions)");
    return nullptr;
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    return detail::FindByNameOrId(actions_, nameOrId);
}

InputAction& InputActionMap::AddAction(std::string actionName, InputActionType type,
                                       std::string expectedControlType, Guid id) {
    // Actions sit behind unique_ptr, so the returned reference stays valid when later additions
    // make the vector grow.
    actions_.push_back(std::make_unique<InputAction>(std::move(actionName), type,
                                                     std::move(expectedControlType), id));
    actions_.back()->SetActionMap(this);
    return *actions_.back();
}

bool InputActionMap::enabled() const {
    for (const auto& action : actions_)
        if (action->enabled()) return true;
    return false;
}

void InputActionMap::Enable() {
    const bool was = enabled();
    for (const auto& action : actions_) action->EnableQuietly();
    // An empty map, or one that already had an enabled action, raises nothing.
    if (!was && enabled())
        InputSystem::onActionChange().Invoke(this, InputActionChange::ActionMapEnabled);
}

void InputActionMap::Disable() {
    if (!enabled()) return;
    // The token outlives the map, so the loop and the event stop before touching members once the
    // map is gone.
    const auto life = lifeToken();
    for (size_t i = 0; i < actions_.size() && life->alive; ++i) actions_[i]->DisableQuietly();
    if (life->alive)
        InputSystem::onActionChange().Invoke(this, InputActionChange::ActionMapDisabled);
}

}  // namespace engine
