/*
 * Turns the command line into a running game: Parse fills an Options, main applies it step by
 * step, and the world then runs in a window or headless. Resources, seed, stored progress and
 * reachability are set before the World is built; the service script, input script and scenes
 * follow it. A window that cannot be opened falls through to the headless run. The exit code is 0
 * for success or help, 1 when a screenshot or a headless script run failed, and 2 when an option,
 * file or scene cannot be used.
 */
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "GameScenes.h"
#include "ScriptedRun.h"
#include "ScriptedRunEnd.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/host/WindowHost.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/services/ServiceScript.h"
#include "gameplay/GameplayScene.h"

namespace {

// Printed to standard output for --help and to standard error after a bad command line. The limit
// of 400 cars is written out here by hand, so it has to change together with kMostTrafficCars.
constexpr const char* kUsage =
    "Usage: busgame [options]\n"
    "  --headless         run without a window (the default when there is no display)\n"
    "  --frames N         stop after N frames\n"
    "  --screenshot FILE  write the last frame drawn to FILE as a PNG (needs a window);\n"
    "                     exit code 1 when it cannot be written\n"
    "  --data-dir DIR     where the player's progress is stored\n"
    "  --resources DIR    read assets from DIR before the built-in ones\n"
    "  --services FILE    script the simulated ad, analytics and consent services\n"
    "  --input-script F   play the timed input events of a JSON file (the shipped demo:\n"
    "                     data/demo-drive.json); headless, the run ends when it has played\n"
    "                     out, with exit code 1 when a button it presses never came\n"
    "  --seed N           seed the random numbers\n"
    "  --traffic N        cars driving round the player's bus in town (default 30, at most\n"
    "                     400); the demo drive runs with 0, as it watches no traffic lights\n"
    "  --scene N          start in the scene of build index N (default 0, the launcher)\n"
    "  --reachability R   network the game sees: none, carrier or lan (default lan)\n"
    "  --help             show this text\n";

constexpr long kMostTrafficCars = 400;  ///< the most the town's traffic has been measured with

// An empty string or an empty optional means the option was not given, and main then leaves that
// setting alone. The optionals keep a given 0 apart from no value: "--traffic 0" asks for no cars,
// while leaving it out keeps the scene's own number.
struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::string dataDir;
    std::string resources;
    std::string services;
    std::string inputScript;
    std::string screenshot;
    std::optional<long> seed;
    std::optional<long> traffic;
    long scene = 0;
    std::optional<engine::NetworkReachability> reachability;
};

/// A whole number in [0, max]; digits only, so a sign, a space or an overflow is refused.
std::optional<long> ParseNumber(std::string_view text, long max) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The empty check comes first because front() needs a character. from_chars accepts a minus
    // sign, so "-0" has to be refused by hand, and it stops at the first character that is no
    // digit, so "12x" is caught by stop falling short of end.
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || value > max)
        return std::nullopt;
    return value;
}

/// Returns false with a message on a bad command line.
bool Parse(int argc, char** argv, Options& out, bool& help) {
    // A repeated option overwrites the earlier one, so the last one given counts.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i onto the value, and the loop's own step then passes it: with "--seed 7", i goes
        // from the option to "7" and on to the next option. At the end of the line it returns
        // nothing and i stays put.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help still fails the whole line and main
            // returns 2.
            help = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--scene") {
            auto v = value();
            // Only the int range is checked here, because the scenes are not registered yet; main
            // compares the index with the scene count later.
            auto n = v ? ParseNumber(*v, std::numeric_limits<int>::max()) : std::nullopt;
            if (!n) {
                std::fputs("busgame: --scene needs a build index\n", stderr);
                return false;
            }
            out.scene = *n;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--traffic") {
            // The seed is the random generator's int state.
            const long max = arg == "--frames" ? std::numeric_limits<long>::max()
                             : arg == "--seed" ? std::numeric_limits<int>::max()
                                               : kMostTrafficCars;
            auto v = value();
            auto n = v ? ParseNumber(*v, max) : std::nullopt;
            if (!n) {
                // Names the limit of the option at hand: "--traffic 500" is answered with "a whole
                // number from 0 to 400".
                std::fprintf(stderr, "busgame: %s needs a whole number from 0 to %ld\n",
                             std::string(arg).c_str(), max);
                return false;
            }
            (arg == "--frames" ? out.frames : arg == "--seed" ? out.seed : out.traffic) = n;
        } else if (arg == "--data-dir" || arg == "--resources") {
            auto v = value();
            // An empty value is refused because an empty string in Options stands for an option
            // that was not given.
            if (!v || v->empty()) {
                std::fprintf(stderr, "busgame: %s needs a directory\n", std::string(arg).c_str());
                return false;
            }
            (arg == "--data-dir" ? out.dataDir : out.resources) = std::string(*v);
        } else if (arg == "--services" || arg == "--input-script" || arg == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) {
                std::fprintf(stderr, "busgame: %s needs a file\n", std::string(arg).c_str());
                return false;
            }
            std::string& file = arg == "--services"       ? out.services
                                : arg == "--input-script" ? out.inputScript
                                                          : out.screenshot;
            file = std::string(*v);
        } else if (arg == "--reachability") {
            auto v = value();
            out.reachability = v ? engine::ParseNetworkReachability(*v) : std::nullopt;
            // A missing value and an unknown word both end up as an empty optional, so one check
            // covers them.
            if (!out.reachability) {
                std::fputs("busgame: --reachability needs none, carrier or lan\n", stderr);
                return false;
            }
        } else {
            std::fprintf(stderr, "busgame: unknown option '%s'\n", std::string(arg).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!Parse(argc, argv, options, help)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    engine::RegisterEmbeddedResources();
    if (!options.resources.empty()) engine::Resources::SetDirectory(options.resources);
    // The cast loses nothing, as Parse limits the seed to the int range.
    if (options.seed) engine::Random::InitState(static_cast<int>(*options.seed));
    if (!options.dataDir.empty()) engine::Preferences::Open(options.dataDir);
    if (options.reachability) engine::Application::SetInternetReachability(*options.reachability);

    engine::World world;
    // A file the player named that cannot be used ends the run; its loader wrote the one
    // error line that says why.
    if (!options.services.empty() && !engine::Services::LoadScriptFile(options.services)) return 2;
    engine::ScriptedInputBackend* script = nullptr;
    engine::GameObject* scriptedRun = nullptr;
    if (!options.inputScript.empty()) {
        script = engine::LoadInputScript(world, options.inputScript);
        if (!script) return 2;
        // Set up before LoadScene, so the narrator is already there when the first scene starts.
        scriptedRun = app::StartScriptedRun(world, *script);
    }
    scenes::RegisterGameScenes();
    if (options.traffic) {
        scenes::GameplaySceneSpec town;
        town.trafficCars = static_cast<int>(*options.traffic);
        // Must follow RegisterGameScenes, as this entry is meant to be the one in force for index
        // 2. The lambda copies town, which goes out of scope before the scene is built.
        engine::SceneManager::AddScene(2, "Gameplay", [town] { scenes::BuildGameplayScene(town); });
    }
    // Needs the registrations above to be finished. Indices start at 0, so with three scenes 2 is
    // accepted and 3 is refused.
    if (options.scene >= engine::SceneManager::sceneCountInBuildSettings()) {
        std::fprintf(stderr, "busgame: there is no scene %ld\n", options.scene);
        return 2;
    }
    engine::SceneManager::LoadScene(static_cast<int>(options.scene));

    if (!options.headless) {
        if (engine::DisplayAvailable()) {
            engine::WindowOptions window;
            window.frames = options.frames;
            window.screenshotPath = options.screenshot;
            const engine::WindowRun run = engine::RunWindow(world, window);
            // A run that had its window ends here, with 1 only if a screenshot was asked for and
            // not written. The code below therefore serves headless runs only, whether chosen or
            // fallen back to.
            if (run.opened) return options.screenshot.empty() || run.screenshotWritten ? 0 : 1;
            engine::Debug::Log(options.frames ? "No window could be opened; running headless"
                                              : "No window could be opened; running headless, "
                                                "stop with Ctrl+C");
        } else {
            engine::Debug::Log(options.frames ? "No display found; running headless"
                                              : "No display found; running headless, stop with "
                                                "Ctrl+C");
        }
    } else if (!options.frames && !script) {
        engine::Debug::Log("Running headless; stop with Ctrl+C");
    }
    // Added only now, so that a script playing out does not close a window. Setting the script
    // after AddComponent is early enough, since Awake does not read it and Update does.
    if (scriptedRun) scriptedRun->AddComponent<app::ScriptedRunEnd>()->script = script;
    engine::RunHeadless(world, options.frames);
    // Checked before the script's outcome: when both went wrong, only the screenshot message is
    // printed, and the exit code is 1 either way.
    if (!options.screenshot.empty()) {
        engine::Debug::LogError("--screenshot needs a window; no screenshot was written");
        return 1;
    }
    if (script && !script->brokenOff().empty()) {
        // Said here as well: a live build's log may be switched off.
        std::fprintf(stderr, "busgame: %s\n", script->brokenOff().c_str());
        return 1;
    }
    return 0;
}
