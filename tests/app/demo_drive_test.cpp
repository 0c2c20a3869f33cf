/*
 * Plays the game from scene 0 under a scripted input and judges the run by what the route narrator
 * says and by the player's profile. The test loads the script, redirects the narrator into lines,
 * then steps frames until the script is idle or the time limit passes. Said looks for a whole
 * line, Count for lines with a given beginning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameScenes.h"
#include "RouteNarrator.h"
#include "ScriptedRun.h"
#include "StoreWorldTest.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInputBackend.h"
#include "gameplay/GameplayScene.h"

namespace {

using namespace engine;

/// The shipped demo drive played headless on a fresh data directory, as `scripts/play` plays
/// it without a display: the town without traffic (`--traffic 0`).
class DemoDriveTest : public testing_support::StoreWorldTest {
  protected:
    void SetUp() override {
        StoreWorldTest::SetUp();
        scenes::RegisterGameScenes();
        // Comes after the game's own registration, so that index 2 builds the town with no traffic
        // cars.
        SceneManager::AddScene(2, "Gameplay", [] {
            scenes::GameplaySceneSpec town;
            town.trafficCars = 0;
            scenes::BuildGameplayScene(town);
        });
    }
    void TearDown() override {
        // The time scale is global, so a run that ends with it changed would carry over into the
        // next test.
        Time::SetTimeScale(1.0f);
        StoreWorldTest::TearDown();
    }
    bool Said(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int Count(const std::string& start) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            // Searching backwards from position 0 can match only at the start of the line, which
            // makes this a prefix test.
            return line.rfind(start, 0) == 0;
        }));
    }

    std::vector<std::string> lines;
};

TEST_F(DemoDriveTest, WinsTheFirstLevelAndComesHomeRicher) {
    ScriptedInputBackend* script = LoadInputScript(world, BUSGAME_DEMO_SCRIPT);
    ASSERT_NE(script, nullptr);
    GameObject* run = app::StartScriptedRun(world, *script);
    // Set before the first scene loads, so the opening lines are collected too.
    run->GetComponent<app::RouteNarrator>()->say = [this](const std::string& line) {
        lines.push_back(line);
    };
    SceneManager::LoadScene(0);

    // Compared with unscaled time, so a paused game still runs towards the limit.
    constexpr float kLongest = 600.0f;  ///< s the demo may take at most
    while (!script->idle() && Time::unscaledTime() < kLongest) world.Frame();
    for (int i = 0; i < 120; ++i) world.Frame();
    // Checked before idle(), so a failure prints the script's own message.
    ASSERT_EQ(script->brokenOff(), "");
    ASSERT_TRUE(script->idle());

    DataManager* profile = DataManager::Instance();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->UnlockedLevels(), 1);
    EXPECT_GT(profile->Coins(), 100) << "more than the daily reward alone";
    EXPECT_NE(UiPanelManager::Instance.get(), nullptr) << "back in the menus";
    EXPECT_TRUE(Said("Coins: 100 (+100)")) << "the daily reward";
    EXPECT_TRUE(Said("Level 1 started"));
    EXPECT_EQ(Count("Stop "), 10) << "five stops, each pulled into and served";
    EXPECT_TRUE(Said("Level 1 complete after 5 stops"));
}

}  // namespace
