/*
 * Reads and adjusts the clock of the current world. Apart from realtimeSinceStartup(), which gives
 * 0 without a world, the calls fall back to one static clock, so they work before any world
 * exists.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

struct Time::ClockAccess {
    static World::Clock& Of() {
        // Settings made without a world stay in this clock and are not copied to a world that
        // becomes current later.
        static World::Clock fallback;
        World* w = World::Current();
        return w ? w->mutableClock() : fallback;
    }
};

float Time::deltaTime() {
    return ClockAccess::Of().deltaTime;
}
float Time::unscaledDeltaTime() {
    return ClockAccess::Of().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return ClockAccess::Of().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN values fail the test and leave the old step.
    if (seconds > 0.0f) ClockAccess::Of().fixedDeltaTime = seconds;
}
float Time::time() {
    const auto& c = ClockAccess::Of();
    // Inside a fixed step callers see the fixed clock, so time() matches fixedTime() there.
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() {
    return static_cast<float>(ClockAccess::Of().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(ClockAccess::Of().fixedTime);
}
float Time::realtimeSinceStartup() {
    World* w = World::Current();
    return w ? static_cast<float>(w->realtime()) : 0.0f;
}
int Time::frameCount() {
    return ClockAccess::Of().frameCount;
}
float Time::timeScale() {
    return ClockAccess::Of().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is clamped, not ignored: -0.5 stores 0.
    ClockAccess::Of().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::maximumDeltaTime() {
    return ClockAccess::Of().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) ClockAccess::Of().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() {
    return ClockAccess::Of().inFixedStep;
}

}  // namespace engine
