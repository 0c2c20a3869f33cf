/*
 * Drives the current world frame by frame without a URL handler, until a frame limit or a quit
 * request ends the run.
 */
#include "engine/platform/HeadlessHost.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace engine {

long RunHeadless(World& world, std::optional<long> frames) {
    if (&world != World::Current()) {
        Debug::LogError("RunHeadless needs the current world; nothing was run");
        return 0;
    }
    Application::SetUrlHandler(nullptr);
    long ran = 0;
    // The tests come before the frame, so a limit of 0 runs none; without a limit only a quit
    // request ends the loop.
    while ((!frames || ran < *frames) && !Application::isQuitRequested()) {
        world.Frame();
        ++ran;
    }
    Application::Quit();
    return ran;
}

}  // namespace engine
