/*
 * Sets up one level when the gameplay scene starts, from the level, car and mode stored in the
 * profile. Start resolves the level index first, because the bus, the countdown, the counter and
 * the level object all depend on it. The texts and the buses belong to GamePlayManager, so the
 * helpers reach them through the stored reference and report what is absent instead of stopping
 * the start. Afterwards CurrentLevelData gives the ending code the reward of the level in play.
 */
#include "_Template/Scripts/LevelController.h"

#include <charconv>
#include <string>

#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "_Template/Scripts/VehiclePlacement.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

using engine::Debug;

engine::Ref<LevelController> LevelController::instance;

namespace {
/// The mode in which the bus drives freely: no level object, no objective.
constexpr int kFreeDriveMode = 3;

/// The shortest text that reads back as the same value: 5 shows as "5", 7.5 as "7.5".
std::string FormatDefault(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    // std::to_chars writes no terminating zero, so the string is built from the returned end. The
    // shortest form of a float fits well within 32 characters.
    return std::string(text, result.ptr);
}

/// The object `levels` steps above `transform`, or null when the hierarchy is shallower.
engine::GameObject* Above(const engine::Transform& transform, int levels) {
    const engine::Transform* at = &transform;
    // Stops at the root: asking for 3 steps from an object with one parent ends with null.
    for (int i = 0; i < levels && at; ++i) at = at->parent();
    return at ? at->gameObject() : nullptr;
}
}  // namespace

LevelController* LevelController::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<LevelController>();
    return instance.get();
}

void LevelController::Awake() {
    instance = this;
}

int LevelController::PickLevel(int selectedLevel, int levelCount) {
    // Checked first, so that -1 is the answer for an empty list whatever the stored index is.
    if (levelCount <= 0) return -1;
    if (selectedLevel < 0) {
        Debug::LogError("LevelController: the stored level " + std::to_string(selectedLevel) +
                        " is below 0; level 0 starts");
        return 0;
    }
    if (selectedLevel < levelCount) return selectedLevel;
    // Range gives its lower end, 1, when there is a single level.
    return selectedLevel % engine::Random::Range(1, levelCount);
}

void LevelController::Start() {
    Instance();
    // Both references are stored before the helpers run, since PlaceVehicle and the counter setup
    // read gamePlayManager.
    dataManager = DataManager::Instance();
    gamePlayManager = GamePlayManager::Instance();
    DataManager* profile = dataManager.get();
    if (!profile) {
        Debug::LogError("LevelController: no DataManager; no level starts");
        return;
    }
    currentLvl = PickLevel(profile->SelectedLevel(), static_cast<int>(levels.size()));
    if (currentLvl < 0) {
        Debug::LogError("LevelController: the scene has no levels; no level starts");
        // Replaces the -1 so that the public index does not stay negative; with an empty list
        // CurrentLevelData still returns null.
        currentLvl = 0;
        return;
    }
    // Taken by reference so that defaults filled in below stay in the list, where CurrentLevelData
    // finds them when the level ends.
    LevelData& level = levels[static_cast<size_t>(currentLvl)];
    if (!level.lvlSoftData) {
        Debug::LogError("LevelController: level " + std::to_string(currentLvl) +
                        " has no definition; it plays with defaults");
        level.lvlSoftData = std::make_shared<LevelSoftData>();
    }
    PlaceVehicle(level, profile->SelectedCar());
    SetUpCountdown(*level.lvlSoftData);
    SetUpCheckpointCounter(*level.lvlSoftData);
    // Free drive still gets its bus, countdown and counter from the chosen level, but neither the
    // level object nor the objective.
    if (profile->SelectedMode() != kFreeDriveMode) StartLvl();
}

const LevelSoftData* LevelController::CurrentLevelData() const {
    if (currentLvl < 0 || currentLvl >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<size_t>(currentLvl)].lvlSoftData.get();
}

void LevelController::PlaceVehicle(const LevelData& level, int selectedCar) {
    GamePlayManager* flow = gamePlayManager.get();
    if (!flow) {
        Debug::LogError("LevelController: no GamePlayManager; no bus is placed");
        return;
    }
    // The range is tested before the slot is read; an empty slot is refused like an index outside
    // the list.
    if (selectedCar < 0 || selectedCar >= static_cast<int>(flow->cars.size()) ||
        !flow->cars[static_cast<size_t>(selectedCar)]) {
        Debug::LogError("LevelController: the selected car " + std::to_string(selectedCar) +
                        " is not among the scene's buses; no bus is placed");
        return;
    }
    engine::GameObject* bus = flow->cars[static_cast<size_t>(selectedCar)].get();
    currentVehicle = bus;
    if (!bus->activeSelf()) bus->SetActive(true);
    // Handed over even when the level has no start point, so the flow does not keep a position
    // from elsewhere.
    flow->playerPositionToReset = level.playerPosition;
    if (const engine::Transform* start = level.playerPosition.get())
        PlaceVehicleAt(*bus, *start);
    else
        Debug::LogError("LevelController: level " + std::to_string(currentLvl) +
                        " has no start point; the bus stays where it is");
}

void LevelController::SetUpCountdown(const LevelSoftData& level) {
    CountDownTimer* timer = CountDownTimer::Instance();
    if (!timer) {
        // A missing timer matters only to a timed level; other levels pass silently.
        if (level.isTimerBaseLvl)
            Debug::LogError("LevelController: no CountDownTimer; the level runs without a timer");
        return;
    }
    if (level.isTimerBaseLvl) {
        timer->timerIsRunning = true;
        timer->gameObject()->SetActive(true);
        timer->timeRemaining = level.time;
    } else {
        // Stopped as well as hidden, so an untimed level does not depend on the timer's authored
        // state.
        timer->timerIsRunning = false;
        timer->gameObject()->SetActive(false);
    }
}

void LevelController::SetUpCheckpointCounter(const LevelSoftData& level) {
    GamePlayManager* flow = gamePlayManager.get();
    engine::TextBase* counter = flow ? flow->playerCheckpointTextInGame.get() : nullptr;
    if (!counter) {
        if (level.isCheckpointBaseLvl)
            Debug::LogError("LevelController: no checkpoint counter text; none is shown");
        return;
    }
    // The counter's panel sits two steps above its text; re-parenting the text in the scene would
    // switch a different object.
    engine::GameObject* panel = Above(*counter->transform(), 2);
    if (level.isCheckpointBaseLvl) {
        // With nothing crossed and a total of 5 the text reads "0 / 5".
        counter->SetText(std::to_string(crossedCheckPoints) + " / " +
                         FormatDefault(level.totalCheckpointsInLvl));
        if (panel) panel->SetActive(true);
    } else if (panel) {
        // Hidden explicitly, because the panel may be authored as active.
        panel->SetActive(false);
    }
}

void LevelController::StartLvl() {
    // Tested again although Start has picked a valid index, because both this method and
    // currentLvl are public.
    if (currentLvl < 0 || currentLvl >= static_cast<int>(levels.size())) {
        Debug::LogError("LevelController: no level " + std::to_string(currentLvl) + " to start");
        return;
    }
    const LevelData& level = levels[static_cast<size_t>(currentLvl)];
    if (engine::GameObject* root = level.lvlObject.get())
        root->SetActive(true);
    else
        Debug::LogError("LevelController: level " + std::to_string(currentLvl) +
                        " has no level object");
    const LevelSoftData* soft = CurrentLevelData();
    // A level without an objective leaves the objective panel as the scene has it.
    if (!soft || soft->objective.empty()) return;
    const std::string& objective = soft->objective;
    // The fallback serves a call made before Start has stored the flow.
    GamePlayManager* flow = gamePlayManager ? gamePlayManager.get() : GamePlayManager::Instance();
    engine::TextBase* line = flow ? flow->objectiveText.get() : nullptr;
    if (!line) {
        Debug::LogError("LevelController: no objective text; the objective is not shown");
        return;
    }
    line->SetText(" " + objective + " ");
    // The objective's panel is three steps above its text, one more than the counter's; a
    // shallower hierarchy leaves the text set and switches nothing.
    if (engine::GameObject* panel = Above(*line->transform(), 3)) panel->SetActive(true);
}
