#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {
class InputActionAsset;
}

/// The vehicle component's keyboard and gamepad bindings, loaded by name on first use. Its
/// action asset is shared by the input manager and the rebinding widgets, so a rebind takes
/// effect at once.
class MOTA_InputActions : public engine::Object {
  public:
    static std::shared_ptr<MOTA_InputActions> instance;

    std::shared_ptr<engine::InputActionAsset> inputActions;

    /// The asset "MOTA_InputActions"; none while it is missing or of another type (retried on
    /// the next read).
    static MOTA_InputActions* Instance();

    /// The action asset sits under "inputActions" in the input system's authored form; without
    /// it `inputActions` stays empty, with an error line.
    void FromJson(const nlohmann::json& json);
};
