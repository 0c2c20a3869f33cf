#pragma once
#include <optional>

namespace engine {

class World;

/// Runs `world` without a window: frames of the world's fixed frame delta
/// (WorldOptions::frameDelta), `frames` of them or without end, stopping after the frame in
/// which Application::Quit was called. Opened addresses are logged. When the run ends the
/// application quits, so OnApplicationQuit reaches the active behaviours exactly once either
/// way. `world` must be the current world. Returns the number of frames run.
long RunHeadless(World& world, std::optional<long> frames);

}  // namespace engine
