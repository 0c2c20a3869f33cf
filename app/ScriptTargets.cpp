/*
 * Joins the engine's on-screen lookup with the services' full-screen state, which is asked afresh
 * at each call.
 */
#include "ScriptTargets.h"

#include "engine/core/World.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/ScreenTargets.h"

namespace app {

engine::ScriptedInputBackend::TargetLocator GameScreenTargets(engine::World& world) {
    // The returned lambda keeps this raw pointer, so it must not be called once the world is gone.
    engine::ServicesSystem* services = &world.System<engine::ServicesSystem>();
    return [services](std::string_view name) -> std::optional<engine::Vector2> {
        if (services->fullScreenContent()) return std::nullopt;
        return engine::LocateScreenTarget(name);
    };
}

}  // namespace app
