/*
 * Builds the objects behind a playable level: the flow manager with its buses and mode roots, the
 * level controller with its level entries, the sound and the panels. The flow manager is created
 * first because the mode roots, buses and panels are all stored in it. Mode roots and level
 * objects are left inactive. The returned struct hands the caller the pointers made on the way.
 */
#include "levels/LevelFlowFixture.h"

#include <string>

#include "_Template/Scripts/GamePlayManager.h"
#include "_Template/Scripts/GamePlaySoundManager.h"
#include "_Template/Scripts/LevelController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "levels/LevelFlowPanels.h"

namespace scenes::levels {

namespace {
constexpr int kModeCount = 4;
}  // namespace

// The position in this list is the level index, so reordering entries renumbers the levels.
const std::vector<LevelSpec> kLevels = {
    {"Levels/Level_01", {0, 0.6f, 0}, 0},      {"Levels/Level_02", {40, 0.6f, 0}, 90},
    {"Levels/Level_03", {-40, 0.6f, 20}, 180}, {"Levels/Level_04", {0, 0.6f, 60}, 270},
    {"Levels/Level_05", {20, 0.6f, -40}, 45},
};

LevelFlowScene BuildLevelFlow(const std::vector<engine::GameObject*>& buses,
                              const std::vector<LevelSpec>& levels, bool pauseButton) {
    LevelFlowScene scene;
    engine::GameObject* root = engine::GameObject::Create("LevelFlow");
    scene.flow = root->AddComponent<GamePlayManager>();
    // The order of `buses` becomes the car index.
    for (engine::GameObject* bus : buses) scene.flow->cars.emplace_back(bus);

    for (int mode = 0; mode < kModeCount; ++mode) {
        engine::GameObject* modeRoot =
            engine::GameObject::Create("Mode_" + std::to_string(mode + 1) + "_Levels");
        // Mode 0 gets the name "Mode_1_Levels" and mode 3 "Mode_4_Levels"; index and name differ
        // by one.
        modeRoot->SetActive(false);
        scene.modeRoots.push_back(modeRoot);
        scene.flow->modelevels.emplace_back(modeRoot);
    }

    engine::GameObject* levelsRoot = engine::GameObject::Create("Levels");
    scene.starter = levelsRoot->AddComponent<LevelController>();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelSpec& spec = levels[i];
        // Index 0 gives "Level_1", without the leading zero that the asset names carry.
        const std::string label = "Level_" + std::to_string(i + 1);
        engine::GameObject* levelObject =
            engine::GameObject::Create(label, levelsRoot->transform());
        levelObject->SetActive(false);
        // A sibling of the level object, not its child, so the start point stays active while the
        // level is switched off.
        engine::GameObject* start =
            engine::GameObject::Create(label + "_Start", levelsRoot->transform());
        start->transform()->SetPositionAndRotation(
            spec.start, engine::Quaternion::Euler(0.0f, spec.heading, 0.0f));
        // Pushed in step with `levelObjects`, so one index finds the same level in both lists.
        scene.starter->levels.push_back(
            {label, LevelSoftData::Load(spec.asset), levelObject, start->transform()});
        scene.levelObjects.push_back(levelObject);
    }

    engine::GameObject* sound = engine::GameObject::Create("GamePlaySound");
    scene.sound = sound->AddComponent<GamePlaySoundManager>();
    scene.sound->bgMusicAudioSource = sound->AddComponent<engine::AudioSource>();

    scene.timer = BuildLevelFlowPanels(nullptr, scene.flow, pauseButton);
    return scene;
}

}  // namespace scenes::levels
