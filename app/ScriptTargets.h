#pragma once
#include "engine/input/ScriptedInputBackend.h"

namespace engine {
class World;
}

namespace app {

/// Finds the buttons an input script names on the game's screen: a button counts once the
/// player could press it, so never while a full-screen ad covers the game (the window host
/// swallows presses then).
engine::ScriptedInputBackend::TargetLocator GameScreenTargets(engine::World& world);

}  // namespace app
