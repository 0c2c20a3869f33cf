#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

namespace {
World::Clock& ClockOf() {
    static World::Clock fallback;
    World* w = World::Current();
    return w ? w->clock() : fallback;
}
}  // namespace

float Time::deltaTime() {
    return ClockOf().deltaTime;
}
float Time::unscaledDeltaTime() {
    return ClockOf().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return ClockOf().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) ClockOf().fixedDeltaTime = seconds;
}
float Time::time() {
    const auto& c = ClockOf();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() {
    return static_cast<float>(ClockOf().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(ClockOf().fixedTime);
}
float Time::realtimeSinceStartup() {
    World* w = World::Current();
    return w ? static_cast<float>(w->realtime()) : 0.0f;
}
int Time::frameCount() {
    return ClockOf().frameCount;
}
float Time::timeScale() {
    return ClockOf().timeScale;
}
void Time::SetTimeScale(float scale) {
    ClockOf().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::maximumDeltaTime() {
    return ClockOf().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) ClockOf().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() {
    return ClockOf().inFixedStep;
}

}  // namespace engine
