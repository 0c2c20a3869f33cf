#pragma once
#include "engine/core/Behaviour.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputBackend.h"

namespace app {

/// Ends a headless run once its input script has played out, after `linger` s more so the
/// last press can show its result. Lives across scenes.
class ScriptedRunEnd : public engine::Behaviour {
  public:
    engine::ScriptedInputBackend* script = nullptr;
    float linger = 3.0f;  ///< s of real time

    void Awake() override;
    void Update() override;

  private:
    engine::InputSystem* input_ = nullptr;
    float playedOutAt_ = -1.0f;  ///< s of real time; below 0 while the script plays
};

}  // namespace app
