#pragma once

namespace engine {
class InputAction;
class InputSystem;
}  // namespace engine

namespace engine::detail {

/// Enabled actions, in the order they were enabled; every world's input system drives them.
void RegisterEnabled(InputAction* action);
void UnregisterEnabled(InputAction* action);
/// Running rebinds first, then every enabled action.
void UpdateActions(InputSystem& system);

}  // namespace engine::detail
