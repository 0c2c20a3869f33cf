#pragma once
#include <optional>
#include <string>

namespace engine {

class World;

struct WindowOptions {
    std::string title = "Bus driving game";
    int width = 1280;  ///< px, before the player resizes it
    int height = 720;  ///< px
    /// Stop after this many frames; without end when empty.
    std::optional<long> frames;
    /// Where the last frame drawn is written as a PNG when the run ends; empty for nowhere.
    std::string screenshotPath;
};

struct WindowRun {
    bool opened = false;  ///< false: nothing ran, the caller may run headless instead
    long frames = 0;
    bool screenshotWritten = false;
    /// s: the mean time of a frame's work (the world's frame, drawing, the swap), the pacing
    /// left out; what a frame costs on this machine.
    double secondsPerFrame = 0.0;
    int drawCalls = 0;  ///< of the cameras in the last frame
};

/// True when a window can be opened: DISPLAY or WAYLAND_DISPLAY is set and SDL's video starts.
bool DisplayAvailable();

/// Runs `world` in a resizable window drawn with OpenGL 3.3: the cameras through
/// GlRenderBackend, the UI and the simulated services' banners and full-screen content on top,
/// sound through OpenAL (the null backend, with an info line, without a device), keyboard,
/// mouse (also as finger 0) and game controllers through SdlInputBackend (unless the world's
/// input already has a backend, such as an input script). The window's size reaches Screen, the
/// UI and the renderer; minimising pauses the application, focus follows the window; closing it
/// quits. Frames run at Application::targetFrameRate, or the display's rate with vsync when it
/// is zero or less. Opened addresses go to the desktop's opener.
///
/// Stops after `options.frames` frames or after the frame in which Application::Quit was
/// called; then the application quits (OnApplicationQuit reaches the behaviours once) and the
/// world's render, audio and input backends are put back to the null ones before the window
/// closes. `world` must be the current world. When the window or its context cannot be made,
/// nothing runs: `opened` is false, with an error line.
WindowRun RunWindow(World& world, const WindowOptions& options);

}  // namespace engine
