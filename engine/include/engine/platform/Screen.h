#pragma once

namespace engine {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

/// Screen dimming: a timeout in seconds, or one of these.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

/// The screen the game draws to, in pixels. The window host keeps it up to date; headless it
/// is 1280x720. Process-wide; main thread.
class Screen {
  public:
    static int width();
    static int height();
    /// Both sides at least one pixel; anything else is refused with an error line.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    static float dpi();  ///< pixels per inch
    static void SetDpi(float dotsPerInch);
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static int sleepTimeout();  ///< s, or a SleepTimeout constant
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
