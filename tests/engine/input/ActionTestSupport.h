/*
 * Gives input tests a ready set of actions, parsed from JSON, and a recorder for the phases an
 * action goes through. ActionTest combines the set with the base input fixture; a test looks up an
 * action by path, may attach a PhaseLog, then feeds input and compares the phases. The keys w, a
 * and d are bound in both maps, so one key press can concern two actions.
 */
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "InputTestSupport.h"
#include "engine/data/Resources.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"

namespace input_test {

/// The vehicle's kind of actions: an axis with a 1D composite, a button, a 2D composite and a
/// pointer delta, read from the authored JSON form.
inline const char* kActionsJson = R"({
  "type": "InputActionAsset",
  "maps": [
    {"name": "Vehicle", "actions": [
      {"name": "Throttle", "type": "Value", "expectedControlType": "Axis", "bindings": [
        {"id": "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f0", "path": "<Keyboard>/w"},
        {"path": "<Gamepad>/rightTrigger"}]},
      {"name": "Steer", "type": "Value", "expectedControlType": "Axis", "bindings": [
        {"name": "Keys", "path": "1DAxis", "isComposite": true},
        {"name": "negative", "path": "<Keyboard>/a", "isPartOfComposite": true},
        {"name": "positive", "path": "<Keyboard>/d", "isPartOfComposite": true},
        {"path": "<Gamepad>/leftStick/x"}]},
      {"name": "GearUp", "type": "Button", "bindings": [
        {"path": "<Keyboard>/leftShift"},
        {"path": "<Gamepad>/buttonNorth"}]}
    ]},
    {"name": "Camera", "actions": [
      {"name": "Look", "type": "Value", "expectedControlType": "Vector2", "bindings": [
        {"path": "<Mouse>/delta"},
        {"path": "<Gamepad>/rightStick"}]},
      {"name": "Move", "type": "Value", "expectedControlType": "Vector2", "bindings": [
        {"name": "WASD", "path": "2DVector", "isComposite": true},
        {"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
        {"name": "down", "path": "<Keyboard>/s", "isPartOfComposite": true},
        {"name": "left", "path": "<Keyboard>/a", "isPartOfComposite": true},
        {"name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true}]},
      {"name": "LookBack", "type": "Button", "bindings": [{"path": "<Keyboard>/b"}]}
    ]}
  ]
})";

// Every call parses the text anew, so tests share no action state. A mistake in the JSON makes
// parse throw.
inline std::shared_ptr<engine::InputActionAsset> MakeActions() {
    auto asset = std::make_shared<engine::InputActionAsset>();
    asset->name = "MOTA_InputActions";
    asset->FromJson(nlohmann::json::parse(kActionsJson));
    return asset;
}

/// Records the phases an action reports, in order.
class PhaseLog {
  public:
    explicit PhaseLog(engine::InputAction& action) {
        // The listeners hold a pointer to this object and are not removed, so the log must stay
        // where it is and outlive the last event the action reports.
        auto record = [this](const engine::InputAction::CallbackContext& c) {
            phases.push_back(c.phase);
        };
        action.started.AddListener(record);
        action.performed.AddListener(record);
        action.canceled.AddListener(record);
    }
    std::vector<engine::InputActionPhase> phases;
};

class ActionTest : public InputTest {
  protected:
    std::shared_ptr<engine::InputActionAsset> asset = MakeActions();
    // The lookup result is dereferenced unchecked, so the path must name an action in the JSON
    // above. The reference is valid as long as `asset` keeps it.
    engine::InputAction& Action(const char* path) { return *asset->FindAction(path); }
};

}  // namespace input_test
