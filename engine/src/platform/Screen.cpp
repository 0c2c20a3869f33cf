/*
 * Stores the screen's size, mode, density, orientation and sleep timeout in one process-wide
 * record that starts with the defaults below. The accessors read and write that record and nothing
 * else, so a setter's value is visible to the next query.
 */
#include "engine/platform/Screen.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1280, height = 720;  ///< px
    bool fullScreen = false;
    float dpi = 96.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& state() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Tested before the first write, so a refused call such as 0x720 leaves width, height and
    // full-screen mode all as they were.
    if (width < 1 || height < 1) {
        Debug::LogError("Screen.SetResolution refused " + std::to_string(width) + "x" +
                        std::to_string(height));
        return;
    }
    state().width = width;
    state().height = height;
    // The mode changes together with the size here; SetFullScreen changes it alone and keeps the
    // resolution.
    state().fullScreen = fullScreen;
}

bool Screen::fullScreen() {
    return state().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    state().fullScreen = fullScreen;
}
float Screen::dpi() {
    return state().dpi;
}
void Screen::SetDpi(float dotsPerInch) {
    state().dpi = dotsPerInch;
}
ScreenOrientation Screen::orientation() {
    return state().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    state().orientation = orientation;
}
int Screen::sleepTimeout() {
    return state().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    state().sleepTimeout = timeout;
}

}  // namespace engine
