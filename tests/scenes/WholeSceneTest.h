#pragma once
#include "../game/Scripts/GameplayTest.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/GameplayScene.h"

namespace gameplay_test {

/// The whole gameplay scene as scene 2 loads it, on a 1280 × 720 screen, without traffic.
class WholeSceneTest : public GameplayTest {
  protected:
    /// Builds the scene and runs its first frame; the route, HUD and selected bus are taken
    /// from it.
    void BuildScene() {
        world.System<engine::UiSystem>().SetScreenSize({1280.0f, 720.0f});
        scenes::GameplaySceneSpec spec;
        spec.trafficCars = 0;
        {
            engine::BuildScope scope;
            scene = scenes::BuildGameplayScene(spec);
        }
        world.Frame();
        route = scene.route;
        TakeRoute();
    }

    scenes::GameplayScene scene;
};

}  // namespace gameplay_test
