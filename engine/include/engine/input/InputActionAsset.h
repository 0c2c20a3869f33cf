#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/input/InputActionMap.h"

namespace engine {

/// The game's actions in ordered maps, authored as a JSON resource:
///   {"type": "InputActionAsset", "maps": [{"name": "Vehicle", "id": "<guid>", "actions": [
///     {"name": "Steer", "id": "<guid>", "type": "Value", "expectedControlType": "Axis",
///      "bindings": [{"id": "<guid>", "path": "<Gamepad>/leftStick/x"},
///                   {"name": "Arrows", "path": "1DAxis", "isComposite": true},
///                   {"name": "negative", "path": "<Keyboard>/leftArrow", "isPartOfComposite":
///                   true},
///                   {"name": "positive", "path": "<Keyboard>/rightArrow", "isPartOfComposite":
///                   true}]}]}]}
/// Ids left out are derived from the names and positions, so they stay the same every run.
class InputActionAsset : public Object {
  public:
    ~InputActionAsset() override;

    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    /// The map at `index`; out of range is an error line and null.
    InputActionMap* GetActionMap(int index) const;
    /// By name (letters in any case) or id text; null when there is none.
    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    /// "Map/Action", or an action name or id looked up in every map in order.
    InputAction* FindAction(std::string_view path) const;
    InputActionMap& AddActionMap(std::string name, Guid id = Guid::NewGuid());

    bool enabled() const;
    void Enable();
    void Disable();

    /// Every override of every binding as our own JSON text:
    ///   {"version": 1, "overrides": [{"action": "Map/Action", "binding": "<guid>",
    ///                                 "path": "<Keyboard>/k"}]}
    std::string SaveBindingOverridesAsJson() const;
    /// Applies a text written by SaveBindingOverridesAsJson, first removing the overrides
    /// present when `removeExisting`. The text is checked in full before anything changes: bad
    /// text of any kind leaves the overrides as they were, writes an error line and gives false.
    /// Entries for bindings the asset no longer has are skipped with a warning line.
    bool LoadBindingOverridesFromJson(std::string_view json, bool removeExisting = true);
    void RemoveAllBindingOverrides();

    /// Reads the authored form above; faults are error lines and the faulty item is skipped.
    void FromJson(const nlohmann::json& json);

  private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine
