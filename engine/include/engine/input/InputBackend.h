#pragma once
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

/// Where device input comes from: the scripted backend in tests and headless runs, the window
/// host's platform layer otherwise. The input system polls it once per frame, before Update.
class InputBackend {
  public:
    virtual ~InputBackend() = default;
    /// Appends every event that happened up to `now` (s of the world's real-time clock) in the
    /// order it happened.
    virtual void Poll(double now, std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
