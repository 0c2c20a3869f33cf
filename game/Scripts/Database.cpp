/*
 * Reads and writes the older store's numbers straight through to the engine's preferences, so no
 * copy is held here that could go stale. Each getter supplies the value used before anything is
 * stored. Scene loading and bulk hiding of objects are small helpers beside that.
 */
#include "Scripts/Database.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Preferences.h"

using engine::Preferences;

engine::Ref<Level> Database::currentLevel;

int Database::Bank() {
    return Preferences::GetInt(BankPP, 0);
}
void Database::SetBank(int value) {
    Preferences::SetInt(BankPP, value);
}
int Database::IsFirstTime() {
    return Preferences::GetInt(IsFirstTimePP, 0);
}
void Database::SetIsFirstTime(int value) {
    Preferences::SetInt(IsFirstTimePP, value);
}
int Database::CurrentLevelNumber() {
    return Preferences::GetInt(CurrentLvlPP, 0);
}
void Database::SetCurrentLevelNumber(int value) {
    Preferences::SetInt(CurrentLvlPP, value);
}
int Database::CurrentBusNumber() {
    return Preferences::GetInt(CurrentBusPP, 0);
}
void Database::SetCurrentBusNumber(int value) {
    Preferences::SetInt(CurrentBusPP, value);
}
int Database::MaxLevel() {
    // An unset store reads as 1, while SetDefaults writes 100, so the result depends on whether
    // the defaults have been written.
    return Preferences::GetInt(MaxLvlPP, 1);
}
void Database::SetMaxLevel(int value) {
    Preferences::SetInt(MaxLvlPP, value);
}

void Database::SetDefaults() {
    // The marker key keeps later calls from resetting the bank to 200 and the level to 0. It is
    // set last, after the values it vouches for.
    if (Preferences::HasKey(IsDefaultsSet)) return;
    SetBank(200);
    SetCurrentLevelNumber(0);
    SetMaxLevel(100);
    Preferences::SetInt(IsDefaultsSet, 1);
}

void Database::LoadScene(ScenesInGame scene) {
    engine::SceneManager::LoadScene(GetBuildIndexOfScene(scene));
}

void Database::ChangeStateOfArrayObjects(
    const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects)
        if (object) object->SetActive(false);
}
