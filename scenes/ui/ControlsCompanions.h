#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace scenes {

/// Sits on the HUD's driving-controls root and shows and hides its companions with it: the
/// stop cycle hides the controls while the bus is held at a stop and its camera shot runs, and
/// buttons kept elsewhere that would move the bus or end the level (the level's reset and
/// give-up) must not be pressed then either.
class ControlsCompanions : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> companions;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowAll(bool shown);
};

}  // namespace scenes
