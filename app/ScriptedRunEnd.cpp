#include "ScriptedRunEnd.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace app {

void ScriptedRunEnd::Awake() {
    input_ = &engine::World::Current()->System<engine::InputSystem>();
}

void ScriptedRunEnd::Update() {
    // A backend that is no longer the world's is gone or replaced: nothing is left to play.
    const bool current = script && input_->backend() == script;
    if (current && !script->idle()) return;
    const float now = engine::Time::unscaledTime();
    if (playedOutAt_ < 0.0f) playedOutAt_ = now;
    if (now - playedOutAt_ >= linger) engine::Application::Quit();
}

}  // namespace app
