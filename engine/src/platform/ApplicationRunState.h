#pragma once
#include "engine/core/WorldSystem.h"

namespace engine {

/// The run state of Application, kept per world so that each fresh world starts running,
/// unpaused and focused.
class ApplicationRunState : public WorldSystem {
  public:
    explicit ApplicationRunState(World&) {}
    bool quitRequested = false;
    bool paused = false;
    bool focused = true;
};

}  // namespace engine
