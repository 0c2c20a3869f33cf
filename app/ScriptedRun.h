#pragma once
#include "engine/input/ScriptedInputBackend.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

/// Plays an input script as a demo of the game: the buttons it names are found on the game's
/// screen and a narrator (RouteNarrator) tells the route as it goes. Returns the object that
/// carries the run across scenes; a ScriptedRunEnd added to it ends a headless run.
engine::GameObject* StartScriptedRun(engine::World& world, engine::ScriptedInputBackend& script);

}  // namespace app
