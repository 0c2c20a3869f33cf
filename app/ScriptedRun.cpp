/*
 * Connects a loaded script to the screen lookup and sets up its narrator.
 */
#include "ScriptedRun.h"

#include "RouteNarrator.h"
#include "ScriptTargets.h"
#include "engine/core/GameObject.h"

namespace app {

engine::GameObject* StartScriptedRun(engine::World& world, engine::ScriptedInputBackend& script) {
    script.SetTargetLocator(GameScreenTargets(world));
    engine::GameObject* run = engine::GameObject::Create("ScriptedRun");
    // main loads the first scene after this call, and the object must outlast that load.
    engine::Object::DontDestroyOnLoad(run);
    run->AddComponent<RouteNarrator>();
    return run;
}

}  // namespace app
