/*
 * Starts a level by hiding every level root and bus, then showing the one pair that the stored
 * numbers pick. Stored numbers are checked against the scene's lists, since saved values can
 * outlast a change to them. If the pair cannot be found, everything stays hidden and an error is
 * logged.
 */
#include "Scripts/LevelManager.h"

#include <string>

#include "Scripts/Database.h"
#include "engine/core/Debug.h"

using engine::Debug;

namespace {
/// `stored` when it addresses an entry of `count`; else an error line naming `what` and 0.
int Checked(int stored, size_t count, const char* what) {
    // The sign is tested first because a negative number cast to size_t becomes huge. With 3
    // entries, 2 is kept, while 3 and -1 both give 0.
    if (stored >= 0 && static_cast<size_t>(stored) < count) return stored;
    Debug::LogError(std::string("LevelManager: the stored ") + what + " " + std::to_string(stored) +
                    " is not among the " + std::to_string(count) + "; " + what + " 0 is used");
    return 0;
}
}  // namespace

void LevelManager::Start() {
    Init();
}

void LevelManager::Init() {
    std::vector<engine::Ref<engine::GameObject>> roots;
    roots.reserve(allLevels.size());
    for (const auto& level : allLevels)
        if (level) roots.push_back(level->levelObject);
    Database::ChangeStateOfArrayObjects(roots);
    Database::ChangeStateOfArrayObjects(allBuses);

    // Checked falls back to entry 0, so both lists need at least one entry before they are
    // indexed.
    if (allLevels.empty() || allBuses.empty()) {
        Debug::LogError("LevelManager: no levels or no buses to show");
        return;
    }
    Level* level = allLevels[static_cast<size_t>(Checked(Database::CurrentLevelNumber(),
                                                         allLevels.size(), "level"))]
                       .get();
    engine::GameObject* bus =
        allBuses[static_cast<size_t>(Checked(Database::CurrentBusNumber(), allBuses.size(), "bus"))]
            .get();
    if (!level || !bus) {
        Debug::LogError("LevelManager: the current level or bus is missing from the scene");
        return;
    }
    // The bus is moved while still inactive, so it appears at the start point rather than jumping
    // there. Without a start point it is shown where it stands.
    if (const engine::Transform* start = level->startPosition.get())
        bus->transform()->SetPosition(start->position());
    else
        Debug::LogError("LevelManager: the current level has no start position");
    bus->SetActive(true);
    if (engine::GameObject* root = level->levelObject.get())
        root->SetActive(true);
    else
        Debug::LogError("LevelManager: the current level has no level object");
}
