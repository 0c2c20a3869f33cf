/*
 * Runs a world inside an SDL window with an OpenGL 3.3 core context. RunWindow makes a Session,
 * whose Open creates the window and context and hands rendering, sound and input backends to the
 * world's systems. Run then repeats one cycle: pump events, apply settings, advance the world,
 * draw the interface on top, swap and pace. Window events reach the input system through a shared
 * queue, and the drawable size kept by UpdateSurface is used by clicks, interface and screenshot
 * alike. On the way out the backends are detached before the context is deleted.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "UiRenderer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/host/FontAtlas.h"
#include "engine/host/GlRenderBackend.h"
#include "engine/host/OpenAlAudioBackend.h"
#include "engine/host/Screenshot.h"
#include "engine/host/SdlInput.h"
#include "engine/host/ServicesOverlay.h"
#include "engine/host/UiBatcher.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopOpener.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
constexpr double kMinimisedPeriod = 1.0 / 30.0;  ///< s per frame while nobody can see them

// A variable that is present but empty counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// SDL's subsystems for the session's length.
struct SdlStarted {
    // Remembers whether the start succeeded, so the destructor gives back only what was taken. SDL
    // counts starts per subsystem, so each success needs exactly one quit.
    bool ok = false;
    SdlStarted() {
        SDL_SetMainReady();
        ok = SDL_InitSubSystem(kSubsystems) == 0;
    }
    ~SdlStarted() {
        if (ok) SDL_QuitSubSystem(kSubsystems);
    }
};

struct WindowHandle {
    SDL_Window* window = nullptr;
    ~WindowHandle() {
        if (window) SDL_DestroyWindow(window);
    }
};

struct ContextHandle {
    SDL_GLContext context = nullptr;
    ~ContextHandle() {
        if (context) SDL_GL_DeleteContext(context);
    }
};

// Holds everything one run needs. Run may be called only after Open returned true, because the
// system pointers are null until then. The world and the options are kept by reference and must
// outlive the session.
class Session {
  public:
    Session(World& world, const WindowOptions& options) : world_(world), options_(options) {}
    ~Session();

    bool Open();
    void Run(WindowRun& result);

  private:
    void PumpEvents();
    void OnWindowEvent(const SDL_WindowEvent& event);
    /// True when full-screen content on screen takes the click.
    bool OverlayTakes(const SDL_MouseButtonEvent& event);
    void UpdateSurface();
    void ApplyScreenSettings();
    void ApplyFrameRate();
    void DrawInterface();
    bool WriteScreenshot();
    void Pace(Uint64 frameStart);

    World& world_;
    const WindowOptions& options_;
    // Declared in the order they are made, so they go in the opposite one.
    SdlStarted sdl_;
    WindowHandle window_;
    ContextHandle context_;
    std::unique_ptr<SdlEventTranslator> translator_;
    std::unique_ptr<UiRenderer> uiRenderer_;

    RenderSystem* render_ = nullptr;
    // Watches the backend that was handed to render_. Run compares it with the current backend
    // before reading through it, as another may have been installed meanwhile.
    const GlRenderBackend* gl_ = nullptr;
    AudioSystem* audio_ = nullptr;
    InputSystem* input_ = nullptr;
    UiSystem* ui_ = nullptr;
    // Null until the world has such a system; PumpEvents keeps looking for it.
    ServicesSystem* services_ = nullptr;
    // Set at the end of Open; it tells the destructor that there are backends to detach.
    bool installed_ = false;
    bool installedInput_ = false;

    // Shared with the SDL input backend: PumpEvents fills it and the backend is given the same
    // queue.
    std::shared_ptr<InputEventQueue> queue_ = std::make_shared<InputEventQueue>();
    FontAtlas font_;
    UiBatcher batcher_;
    std::vector<UiDrawItem> drawList_;
    std::vector<BannerPresentation> banners_;
    std::vector<std::uint8_t> readback_;

    // Never below 1, because UpdateSurface ignores smaller sizes.
    int drawableWidth_ = 1, drawableHeight_ = 1;  ///< px
    bool fullScreen_ = false;
    bool minimised_ = false;
    // Starts at a value unlike an ordinary setting, so the first pass hands the real one to SDL.
    // The frame rate below does the same.
    int sleepTimeout_ = INT_MIN;
    int appliedFrameRate_ = INT_MIN;
    bool vsync_ = false;
    double refreshRate_ = 60.0;  ///< Hz of the display the window is on
};

Session::~Session() {
    // GL deletes act on whichever context is current, so this one is selected before anything is
    // freed.
    if (context_.context) SDL_GL_MakeCurrent(window_.window, context_.context);
    if (installed_) {
        // The GL backend frees its buffers here, while its context still exists.
        render_->SetBackend(nullptr);
        audio_->SetBackend(nullptr);
        // A backend that was there before the session, such as an input script, stays in place.
        if (installedInput_) input_->SetBackend(nullptr);
        Application::SetUrlHandler(nullptr);
    }
    uiRenderer_.reset();
    translator_.reset();
}

// Builds in order of dependence: window, context, renderers, then the world's systems. A failure
// returns false and leaves the finished parts to the destructors. The world is not touched until
// both renderers have reported ok.
bool Session::Open() {
    if (!sdl_.ok) {
        Debug::LogError(std::string("SDL could not start its video: ") + SDL_GetError());
        return false;
    }
    // These must come before the window is created, since its pixel format is chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_.window =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options_.width, 1), std::max(options_.height, 1),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_.window) {
        Debug::LogError(std::string("The window could not be opened: ") + SDL_GetError());
        return false;
    }
    context_.context = SDL_GL_CreateContext(window_.window);
    if (!context_.context || SDL_GL_MakeCurrent(window_.window, context_.context) != 0) {
        Debug::LogError(std::string("No OpenGL 3.3 context for the window: ") + SDL_GetError());
        return false;
    }
    // Checks the version actually received; the interface shaders are written for GLSL 3.30.
    if (epoxy_gl_version() < 33) {
        Debug::LogError("The window's OpenGL is older than 3.3");
        return false;
    }

    auto renderBackend = std::make_unique<GlRenderBackend>();
    // Returning here or below destroys the local backend while the context member is still alive.
    if (!renderBackend->ok()) return false;
    font_.LoadFile(FontAtlas::kDefaultFontPath);
    batcher_.SetFont(font_.loaded() ? &font_ : nullptr);
    uiRenderer_ = std::make_unique<UiRenderer>(font_.loaded() ? &font_ : nullptr);
    if (!uiRenderer_->ok()) return false;
    translator_ = std::make_unique<SdlEventTranslator>();

    render_ = &world_.System<RenderSystem>();
    audio_ = &world_.System<AudioSystem>();
    input_ = &world_.System<InputSystem>();
    ui_ = &world_.System<UiSystem>();
    // Taken before the move, which leaves renderBackend null.
    gl_ = renderBackend.get();
    render_->SetBackend(std::move(renderBackend));
    if (auto sound = OpenAlAudioBackend::Open())
        audio_->SetBackend(std::move(sound));
    else
        Debug::Log("No audio device could be opened; the game runs without sound");
    if (!input_->backend()) {
        input_->SetBackend(std::make_unique<SdlInputBackend>(queue_));
        installedInput_ = true;
    } else {
        Debug::Log(
            "Input comes from the input script; the window's keys, mouse and pads are not read");
    }
    Application::SetUrlHandler([](const std::string& url) { OpenWithDesktop(url); });
    installed_ = true;

    // SDL reports a rate of 0 when it is unknown; the default of 60 then stays.
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_.window, &mode) == 0 && mode.refresh_rate > 0)
        refreshRate_ = mode.refresh_rate;
    // Comes last because it uses the translator and the render and UI systems set above.
    UpdateSurface();
    return true;
}

void Session::Run(WindowRun& result) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 previous = 0;
    long ran = 0;
    double working = 0.0;  ///< s spent in frames, pacing left out
    // No frame count means no limit, while a count of 0 skips the loop entirely.
    while ((!options_.frames || ran < *options_.frames) && !Application::isQuitRequested()) {
        const Uint64 start = SDL_GetPerformanceCounter();
        PumpEvents();
        ApplyScreenSettings();
        ApplyFrameRate();
        // The first frame has no predecessor and takes the configured step. Later steps run from
        // start to start, so they include the time slept in Pace.
        const float delta = previous ? static_cast<float>((start - previous) / frequency)
                                     : world_.options().frameDelta;
        previous = start;
        world_.Frame(delta);
        DrawInterface();
        ++ran;
        // Evaluated after the world has run, so a quit requested during this frame still gets its
        // screenshot.
        const bool last =
            (options_.frames && ran >= *options_.frames) || Application::isQuitRequested();
        // The back buffer must be read before the swap, after which its contents are undefined.
        if (last && !options_.screenshotPath.empty()) result.screenshotWritten = WriteScreenshot();
        SDL_GL_SwapWindow(window_.window);
        // Measured after the swap, so any wait inside the swap counts as work; only the sleep in
        // Pace is left out. 120 frames with 0.6 s in total give 0.005 s per frame.
        working += static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        Pace(start);
    }
    if (ran == 0 && !options_.screenshotPath.empty())
        Debug::LogError("No frame was drawn; no screenshot was written");
    // A run that ended by its frame count also leaves the application in the quit state.
    Application::Quit();
    result.frames = ran;
    result.secondsPerFrame = ran > 0 ? working / static_cast<double>(ran) : 0.0;
    // Only while the world still draws through the window's backend.
    if (&render_->backend() == gl_) result.drawCalls = gl_->drawCalls();
}

void Session::PumpEvents() {
    if (!services_) services_ = world_.FindSystem<ServicesSystem>();
    // A batch the input system did not take (its backend was replaced) is dropped.
    if (!queue_->polled) queue_->events.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Only presses are held back. Releases and motion still reach the translator, so a
                // button pressed before the content opened can be let go.
                if (OverlayTakes(event.button)) break;
                translator_->Translate(event, queue_->events);
                break;
            default:
                translator_->Translate(event, queue_->events);
                break;
        }
    }
    // False while events wait to be read. If it is still false at the next pump, the batch was
    // missed and gets cleared; an empty queue does not count as missed.
    queue_->polled = queue_->events.empty();
}

void Session::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // SDL sends this for size changes made by the program as well as by the user, so a
        // full-screen switch from ApplyScreenSettings also ends up in UpdateSurface.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSurface();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Application::SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Application::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The loop keeps running while minimised; Pace uses this flag to slow it down.
            minimised_ = true;
            Application::SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            Application::SetPaused(false);
            break;
        default:
            break;
    }
}

bool Session::OverlayTakes(const SDL_MouseButtonEvent& event) {
    if (!services_ || !services_->fullScreenContent()) return false;
    // The content covers the game: no press reaches it, and the close button closes it.
    const Vector2 at = translator_->ToScreen(event.x, event.y);
    // Works from the same drawable size that DrawInterface gives the overlay, so drawing and click
    // testing share one surface.
    const Rect close = FullScreenCloseButton(
        {static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)});
    if (event.button == SDL_BUTTON_LEFT && close.Contains(at)) services_->CloseFullScreenContent();
    return true;
}

// Window size and drawable size differ on high-density displays: an 800 x 600 window may have 1600
// x 1200 pixels. The translator gets both to convert mouse positions; the other systems get pixels
// only. Needs translator_, render_ and ui_ to be set.
void Session::UpdateSurface() {
    int windowWidth = 0, windowHeight = 0, width = 0, height = 0;
    SDL_GetWindowSize(window_.window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window_.window, &width, &height);
    // An empty surface is ignored and the last usable size stays in force.
    if (width < 1 || height < 1) return;
    drawableWidth_ = width;
    drawableHeight_ = height;
    // Read back from the window, so a change made outside the game also reaches Screen and
    // ApplyScreenSettings sees no difference to undo.
    fullScreen_ = (SDL_GetWindowFlags(window_.window) & SDL_WINDOW_FULLSCREEN) != 0;
    translator_->SetSurface(windowWidth, windowHeight, width, height);
    Screen::SetResolution(width, height, fullScreen_);
    render_->SetScreenSize(width, height);
    ui_->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

void Session::ApplyScreenSettings() {
    // The new value is stored before SDL is asked, so a switch that SDL refuses is not tried again
    // on every frame.
    if (Screen::fullScreen() != fullScreen_) {
        fullScreen_ = Screen::fullScreen();
        SDL_SetWindowFullscreen(window_.window, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (Screen::sleepTimeout() != sleepTimeout_) {
        sleepTimeout_ = Screen::sleepTimeout();
        sleepTimeout_ == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver()
                                                  : SDL_EnableScreenSaver();
    }
}

// A target of 0 or less asks for vsync, and if the driver refuses, Pace holds the display's
// refresh rate by sleeping. A positive target such as 30 never tries vsync: the swap interval
// becomes 0 and Pace does all the waiting.
void Session::ApplyFrameRate() {
    const int target = Application::targetFrameRate();
    if (target == appliedFrameRate_) return;
    appliedFrameRate_ = target;
    vsync_ = target <= 0 && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_) SDL_GL_SetSwapInterval(0);
}

// Sleeps for what is left of the frame's period. With a target of 30 the period is 33.3 ms, so a
// frame that took 10 ms sleeps about 23.3 ms. With vsync at 60 Hz the period shrinks from 16.7 to
// 15 ms, so a swap that already waited causes no further sleep. A frame that overran returns at
// once.
void Session::Pace(Uint64 frameStart) {
    double period = 1.0 / refreshRate_;
    if (appliedFrameRate_ > 0) period = 1.0 / appliedFrameRate_;
    // With vsync the swap waits already; the cap only holds a driver that does not.
    else if (vsync_)
        period *= 0.9;
    // The longer period wins: a target of 60 drops to 30 while minimised, but a target of 10 stays
    // at 10.
    if (minimised_) period = std::max(period, kMinimisedPeriod);
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    if (elapsed < period)
        std::this_thread::sleep_for(std::chrono::duration<double>(period - elapsed));
}

// Must follow the world's frame, as it draws over that image. The services overlay is added after
// the game's own interface so that it lies on top. The lists are members, which lets their storage
// be reused from frame to frame.
void Session::DrawInterface() {
    ui_->BuildDrawList(drawList_);
    batcher_.Clear();
    batcher_.AddDrawList(drawList_, render_->mainCamera());
    if (services_) {
        services_->VisibleBanners(banners_);
        AddServicesOverlay(
            batcher_, services_->fullScreenContent(), banners_,
            {static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)});
    }
    uiRenderer_->Draw(batcher_, drawableWidth_, drawableHeight_);
}

bool Session::WriteScreenshot() {
    // Four bytes per pixel: 800 x 600 needs 1,920,000. The casts make the product size_t before it
    // can overflow int.
    readback_.resize(static_cast<size_t>(drawableWidth_) * static_cast<size_t>(drawableHeight_) *
                     4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    // GL returns rows from the bottom up, and they are passed to WritePng in that order.
    glReadPixels(0, 0, drawableWidth_, drawableHeight_, GL_RGBA, GL_UNSIGNED_BYTE,
                 readback_.data());
    return WritePng(options_.screenshotPath, drawableWidth_, drawableHeight_, readback_);
}

}  // namespace

// Starts SDL's video briefly just to learn which driver it picks, then gives it back. The
// environment check comes first, so without a named display SDL is not started at all.
bool DisplayAvailable() {
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
    SDL_SetMainReady();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Only a desktop session counts: SDL may settle for a console framebuffer when the
    // display named cannot be reached.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool desktop =
        driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return desktop;
}

// Returns with opened still false when the world is not the current one or Open fails. The session
// ends before the caller gets control back, so the world has lost the window's backends by then.
WindowRun RunWindow(World& world, const WindowOptions& options) {
    WindowRun result;
    if (&world != World::Current()) {
        Debug::LogError("RunWindow needs the current world; nothing was run");
        return result;
    }
    Session session(world, options);
    if (!session.Open()) return result;
    result.opened = true;
    session.Run(result);
    return result;
}

}  // namespace engine
