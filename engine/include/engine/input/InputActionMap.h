#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Guid.h"
#include "engine/input/InputAction.h"

namespace engine {

class InputActionAsset;

/// An ordered set of actions enabled and disabled together.
class InputActionMap : public Object {
  public:
    explicit InputActionMap(std::string name = "", Guid id = Guid::NewGuid());
    ~InputActionMap() override;

    const Guid& id() const { return id_; }
    InputActionAsset* asset() const { return asset_; }

    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    /// The action at `index`; out of range is an error line and null.
    InputAction* GetAction(int index) const;
    /// By name (letters in any case) or id text; null when there is none.
    InputAction* FindAction(std::string_view nameOrId) const;
    InputAction& AddAction(std::string name, InputActionType type = InputActionType::Value,
                           std::string expectedControlType = "", Guid id = Guid::NewGuid());

    /// Any of its actions is enabled.
    bool enabled() const;
    void Enable();
    void Disable();

    // --- used by the engine's own classes ---
    void SetAsset(InputActionAsset* asset) { asset_ = asset; }

  private:
    Guid id_;
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine
