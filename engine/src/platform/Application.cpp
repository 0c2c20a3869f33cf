/*
 * Keeps the program-wide settings in one function-local static, and the quit, pause and focus
 * flags in an ApplicationRunState belonging to the current world. Changes to a flag go through
 * RunState, which logs and gives up without a world; the new value is stored first and the world
 * is told afterwards. Queries go through PeekRunState and fall back to a default when there is
 * nothing to read. OpenURL stands apart: it checks the address, then passes it to the installed
 * handler or, without one, logs it.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <utility>

#include "ApplicationRunState.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct Settings {
    std::string identifier = "com.example.busgame";
    std::string version = "0.1.0";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    RuntimePlatform platform = RuntimePlatform::Desktop;
    Application::UrlHandler urlHandler;
};

// Built on the first call and not tied to a world, so a new world finds whatever was set earlier.
Settings& settings() {
    static Settings s;
    return s;
}

ApplicationRunState* RunState(const char* caller) {
    World* world = World::Current();
    if (!world) {
        Debug::LogError(std::string(caller) + " without a world; ignored");
        return nullptr;
    }
    return &world->System<ApplicationRunState>();
}

// Logs nothing, unlike RunState. Null covers both a missing world and a world without this system,
// so each caller picks its own default.
const ApplicationRunState* PeekRunState() {
    World* world = World::Current();
    return world ? world->FindSystem<ApplicationRunState>() : nullptr;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

/// An absolute http(s) address with a host and no spaces or control characters, so that it
/// reaches the opener as exactly the address that was checked.
bool IsWebAddress(std::string_view url) {
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20 test;
        // the cast keeps them apart from control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

/// The refused address as it may appear in a log line: control characters would forge lines.
std::string Printable(std::string_view url) {
    // Caps the log line: an address of 250 bytes keeps its first 200 and gains the dots below.
    std::string out(url.substr(0, 200));
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    if (url.size() > 200) out += "...";
    return out;
}

}  // namespace

// The match is exact, so "LAN" or an empty text gives nullopt and the caller decides what that
// means.
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view text) {
    if (text == "none") return NetworkReachability::NotReachable;
    if (text == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (text == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

void Application::Quit() {
    ApplicationRunState* state = RunState("Application.Quit");
    if (!state || state->quitRequested) return;
    // Set before the world is told, so a quit callback that calls Quit again stops at the test
    // above instead of sending a second time.
    state->quitRequested = true;
    World::Current()->SendApplicationQuit();
}

bool Application::isQuitRequested() {
    const ApplicationRunState* state = PeekRunState();
    return state && state->quitRequested;
}

void Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Debug::LogError("Application.OpenURL refused \"" + Printable(url) +
                        "\": only http and https addresses are opened");
        return;
    }
    const std::string address(url);
    if (settings().urlHandler)
        settings().urlHandler(address);
    else
        Debug::Log("Application.OpenURL: " + address);
}

void Application::SetUrlHandler(UrlHandler handler) {
    settings().urlHandler = std::move(handler);
}

const std::string& Application::identifier() {
    return settings().identifier;
}
void Application::SetIdentifier(std::string identifier) {
    settings().identifier = std::move(identifier);
}
const std::string& Application::version() {
    return settings().version;
}
void Application::SetVersion(std::string version) {
    settings().version = std::move(version);
}

NetworkReachability Application::internetReachability() {
    return settings().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    settings().reachability = reachability;
}

int Application::targetFrameRate() {
    return settings().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    settings().targetFrameRate = framesPerSecond;
}

bool Application::isPlaying() {
    return World::Current() != nullptr;
}
RuntimePlatform Application::platform() {
    return settings().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    settings().platform = platform;
}
bool Application::isMobilePlatform() {
    return settings().platform == RuntimePlatform::Phone;
}

void Application::SetPaused(bool paused) {
    ApplicationRunState* state = RunState("Application.SetPaused");
    // Setting the value it already has sends nothing, so the world hears only of real changes.
    if (!state || state->paused == paused) return;
    state->paused = paused;
    World::Current()->SendApplicationPause(paused);
}

bool Application::isPaused() {
    const ApplicationRunState* state = PeekRunState();
    return state && state->paused;
}

void Application::SetFocused(bool focused) {
    ApplicationRunState* state = RunState("Application.SetFocused");
    if (!state || state->focused == focused) return;
    state->focused = focused;
    World::Current()->SendApplicationFocus(focused);
}

bool Application::isFocused() {
    const ApplicationRunState* state = PeekRunState();
    // No state counts as focused, in line with the initial value in ApplicationRunState.
    return !state || state->focused;
}

}  // namespace engine
