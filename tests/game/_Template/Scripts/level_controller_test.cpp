/*
 * Loads the gameplay scene through Play with a chosen set of stored values and checks what the
 * level start makes of them: the bus at its start point, the countdown, the checkpoint counter,
 * the objective panel and the level object. Level data is read during that load, so a test injects
 * it or writes its file before calling Play. Faulty data or choices are expected to leave an error
 * line and a scene that keeps running. Resources is shared by the whole process, so the fixtures
 * take out their entries and directory again in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "LevelFlowTest.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"

namespace levels_test {
namespace {

class LevelControllerTest : public LevelFlowTest {
  protected:
    // Without the removal a later test would load the injected level in place of the scene's own
    // one.
    void TearDown() override {
        for (const auto& name : injected) engine::Resources::Remove(name);
        LevelFlowTest::TearDown();
    }
    /// Level `index` of the scene plays `level` from the next load on.
    void Inject(int index, std::shared_ptr<LevelSoftData> level) {
        // The entry is added under the asset name the scene already uses for that level, so the
        // normal load finds it with no change to the scene.
        const std::string name = scenes::levels::kLevels[static_cast<size_t>(index)].asset;
        engine::Resources::Add(name, std::move(level));
        injected.push_back(name);
    }
    // Climbs three parents from the text to the object that is switched on and off. This and the
    // counter's two parents depend on the depth of the UI hierarchy.
    engine::GameObject* ObjectivePanel() const {
        return scene.flow->objectiveText->transform()->parent()->parent()->parent()->gameObject();
    }
    engine::GameObject* CheckpointCounter() const {
        return scene.flow->playerCheckpointTextInGame->transform()
            ->parent()
            ->parent()
            ->gameObject();
    }
    std::vector<std::string> injected;
};

TEST_F(LevelControllerTest, PicksTheStoredLevelAndMapsOneOutsideTheLevels) {
    struct Case {
        int stored, count;
        std::set<int> possible;
        bool error;
    };
    // A stored level inside the range is kept. One past the end gives a random pick without an
    // error: 7 of 5 yields 0, 1 or 3, never 2 or 4. A negative one gives 0 with an error, and no
    // levels at all gives -1.
    for (const Case& c :
         {Case{2, 5, {2}, false}, Case{7, 5, {0, 1, 3}, false}, Case{3, 1, {0}, false},
          Case{-1, 5, {0}, true}, Case{-8, 1, {0}, true}, Case{0, 0, {-1}, false}}) {
        std::set<int> picked;
        log.sink().Clear();
        // Fixed seeds make the run repeatable. The sets are compared for equality, so over the 64
        // seeds every possible level must turn up at least once and no other may.
        for (int seed = 0; seed < 64; ++seed) {
            engine::Random::InitState(seed);
            picked.insert(LevelController::PickLevel(c.stored, c.count));
        }
        EXPECT_EQ(picked, c.possible) << c.stored << " of " << c.count;
        EXPECT_EQ(log.Errors() > 0, c.error) << c.stored << " of " << c.count;
    }
}

TEST_F(LevelControllerTest, PlacesTheSelectedBusOfTheSceneAtTheStartPointWithoutACopy) {
    Play({.ads = false, .level = 1, .car = 1});
    engine::GameObject* bus = buses[1];
    EXPECT_EQ(scene.starter->currentVehicle.get(), bus);
    EXPECT_TRUE(bus->activeSelf());
    EXPECT_FALSE(buses[0]->activeSelf());
    // Inactive objects are counted too, so the two buses of the scene give 2; a bus cloned for the
    // start would give 3.
    EXPECT_EQ(engine::Object::FindObjectsOfType<engine::Rigidbody>(true).size(), 2u);
    const engine::Transform* start = scene.starter->levels[1].playerPosition.get();
    EXPECT_EQ(bus->transform()->position(), start->position());
    EXPECT_EQ(bus->transform()->rotation(), start->rotation());
    EXPECT_EQ(scene.flow->playerPositionToReset.get(), start);
    EXPECT_EQ(scene.starter->currentLvl, 1);
    EXPECT_TRUE(scene.levelObjects[1]->activeSelf());
    EXPECT_FALSE(scene.levelObjects[0]->activeSelf());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(LevelControllerTest, TheCityBusStandsAtTheStartAndTheResetStopsItThere) {
    Play({.ads = false, .level = 1, .car = 1, .cityBuses = true});
    engine::GameObject* bus = buses[1];
    const engine::Vector3 start = scene.starter->levels[1].playerPosition->position();
    // Height is left out, so the bus settling on its wheels does not count as having moved.
    const auto horizontalGap = [&] {
        engine::Vector3 gap = bus->transform()->position() - start;
        gap.y = 0.0f;
        return gap.magnitude();
    };
    world.RunFor(1.5f);
    EXPECT_LT(horizontalGap(), 0.2f);
    EXPECT_NEAR(bus->transform()->eulerAngles().y, 90.0f, 1.0f);
    EXPECT_EQ(engine::Object::FindObjectsOfType<MOTA_CarController>().size(), 1u)
        << "one drivable bus";

    auto* body = bus->GetComponent<engine::Rigidbody>();
    // At 12 units per second the bus should be well away after one second. The ASSERT on 5 stops
    // the test if it is not, since a reset of a bus that never left would prove nothing.
    body->SetVelocity(bus->transform()->forward() * 12.0f);
    world.RunFor(1.0f);
    ASSERT_GT(horizontalGap(), 5.0f);
    Click("Reset");
    // The velocity must be zero straight after the click; the 1.5 seconds that follow show that
    // the bus does not roll off again.
    EXPECT_EQ(body->velocity(), engine::Vector3::zero());
    world.RunFor(1.5f);
    EXPECT_LT(horizontalGap(), 0.2f) << "nothing of the earlier roll is left";
    // The level flow has no bus-route HUD: the tank and the damage part each say so once.
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(LevelControllerTest, SetsUpTheCountdownTheCheckpointCounterAndTheObjectivePerLevel) {
    struct Case {
        int level;
        bool timer;
        float time;
        const char* counter;    ///< null: the counter is off
        const char* objective;  ///< null: the objective panel stays off
    };
    const Case cases[] = {
        {0, false, 0, nullptr, " Drive the bus to the depot "},
        {1, true, 240, nullptr, " Reach the terminal before the time runs out "},
        {2, false, 0, "0 / 5", " Pass every checkpoint of the town loop "},
        {3, true, 250, "0 / 7", " Pass the checkpoints before the time runs out "},
        {4, false, 0, nullptr, nullptr},
    };
    Play({.ads = false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        profile->SetSelectedLevel(c.level);
        // The level is picked while the scene loads, so each case stores its level first and then
        // reloads. The countdown may already have run a little in the two frames, hence the
        // tolerance of 0.1.
        engine::SceneManager::LoadScene(2);
        world.RunFrames(2);
        EXPECT_EQ(scene.timer->gameObject()->activeSelf(), c.timer);
        EXPECT_EQ(scene.timer->timerIsRunning, c.timer);
        if (c.timer) {
            EXPECT_NEAR(scene.timer->timeRemaining, c.time, 0.1f);
        }
        EXPECT_EQ(CheckpointCounter()->activeSelf(), c.counter != nullptr);
        if (c.counter) {
            EXPECT_EQ(scene.flow->playerCheckpointTextInGame->text(), c.counter);
        }
        EXPECT_EQ(ObjectivePanel()->activeSelf(), c.objective != nullptr);
        if (c.objective) {
            EXPECT_EQ(scene.flow->objectiveText->text(), c.objective);
        }
    }
}

TEST_F(LevelControllerTest, ShowsAFractionalCheckpointTotalAsItStands) {
    auto level = std::make_shared<LevelSoftData>();
    level->isCheckpointBaseLvl = true;
    // A half is exact in binary, so the text has to be exactly 7.5. Whole totals print without
    // decimals, as in "0 / 5" above.
    level->totalCheckpointsInLvl = 7.5f;
    Inject(0, level);
    Play({.ads = false, .level = 0});
    EXPECT_EQ(scene.flow->playerCheckpointTextInGame->text(), "0 / 7.5");
}

TEST_F(LevelControllerTest, FreeDriveModePlacesTheBusAndSetsTheTimerButStartsNoLevelObject) {
    // Level 1 is a timed level, so its countdown runs in this mode as well; only the level object
    // and the objective panel stay off.
    Play({.ads = false, .mode = 3, .level = 1});
    EXPECT_TRUE(buses[0]->activeSelf());
    EXPECT_TRUE(scene.timer->timerIsRunning);
    for (engine::GameObject* level : scene.levelObjects) EXPECT_FALSE(level->activeSelf());
    EXPECT_FALSE(ObjectivePanel()->activeSelf());
}

TEST_F(LevelControllerTest, AStoredLevelBelowZeroStartsLevelZeroWithAnErrorLine) {
    Play({.ads = false, .level = -3});
    EXPECT_EQ(scene.starter->currentLvl, 0);
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "is below 0"));
    EXPECT_EQ(profile->SelectedLevel(), -3) << "the stored value is left alone";
}

TEST_F(LevelControllerTest, ACarOutsideTheScenesBusesIsAnErrorLineAndTheLevelStillRuns) {
    // The scene has buses 0 and 1. With no vehicle set, the countdown must still start, and
    // ResetPosition must report the gap instead of using the empty pointer.
    Play({.ads = false, .level = 1, .car = 5});
    EXPECT_FALSE(scene.starter->currentVehicle);
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "not among the scene's buses"));
    EXPECT_TRUE(scene.timer->timerIsRunning);
    scene.flow->ResetPosition();
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "no bus or no start point"));
}

TEST_F(LevelControllerTest, ASceneWithoutLevelsIsAnErrorLineAndItsEndsPayNothing) {
    Play({.ads = false, .coins = 7, .levels = {}});
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "the scene has no levels"));
    EXPECT_FALSE(scene.starter->currentVehicle);
    scene.flow->LevelComplete();
    // The panel comes up some time after LevelComplete; 3.1 seconds is long enough for it to show.
    world.RunFor(3.1f);
    EXPECT_EQ(PanelUp(), "LevelCompletePanel");
    EXPECT_EQ(profile->Coins(), 7);
    scene.flow->NextLevel();
    EXPECT_EQ(profile->SelectedLevel(), 0);
}

class BadLevelFileTest : public LevelControllerTest {
  protected:
    void SetUp() override {
        LevelControllerTest::SetUp();
        std::filesystem::create_directories(dir.path() / "resources" / "Levels");
        engine::Resources::SetDirectory((dir.path() / "resources").string());
        // Clearing after the change of directory keeps levels loaded earlier from answering for
        // the files written here.
        engine::Resources::Clear();
    }
    void TearDown() override {
        engine::Resources::SetDirectory("");
        engine::Resources::Clear();
        LevelControllerTest::TearDown();
    }
    void Write(const char* name, const char* text) {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before anything loads it. A failed open would go unnoticed, which is why SetUp creates
        // the folder first.
        std::ofstream(dir.path() / "resources" / "Levels" / name) << text;
    }
};

TEST_F(BadLevelFileTest, AMissingTruncatedOrWronglyTypedFileIsAnErrorLineAndDefaults) {
    Write("Truncated.json", R"({"type": "LevelSoftData", "objective": "Drive", "rewardCo)");
    Write("WrongTypes.json",
          R"({"type": "LevelSoftData", "objective": 7, "isTimerBaseLvl": "yes", "time": "90",
              "rewardCoins": 12.5, "isCheckpointBaseLvl": true, "totalCheckpointsInLvl": 4})");
    Write("NotALevel.json", R"({"type": "ADUnits"})");

    for (const char* name : {"Levels/Missing", "Levels/Truncated", "Levels/NotALevel"}) {
        log.sink().Clear();
        // Load returns a usable object even when there is nothing to read, so callers get defaults
        // instead of null.
        const auto level = LevelSoftData::Load(name);
        ASSERT_NE(level, nullptr) << name;
        EXPECT_TRUE(LogHas(engine::LogLevel::Error, name)) << name;
        EXPECT_EQ(level->objective, "");
        EXPECT_FALSE(level->isTimerBaseLvl);
        EXPECT_EQ(level->rewardCoins, 0);
    }

    log.sink().Clear();
    const auto mixed = LevelSoftData::Load("Levels/WrongTypes");
    for (const char* key : {"objective", "isTimerBaseLvl", "time", "rewardCoins"})
        EXPECT_TRUE(LogHas(engine::LogLevel::Error, std::string("\"WrongTypes\": \"") + key + "\""))
            << key;
    // Exactly one error for each wrongly typed field, and none for the two good ones. The 12.5 is
    // refused, not cut to 12, so the coins stay 0.
    EXPECT_EQ(log.Errors(), 4);
    EXPECT_EQ(mixed->objective, "");
    EXPECT_FALSE(mixed->isTimerBaseLvl);
    EXPECT_EQ(mixed->rewardCoins, 0);
    EXPECT_TRUE(mixed->isCheckpointBaseLvl) << "the well-typed fields are read";
    EXPECT_EQ(mixed->totalCheckpointsInLvl, 4.0f);
}

TEST_F(BadLevelFileTest, ALevelWithABrokenFileStillStartsAndCompletes) {
    // Level index 0 reads Level_01, as the file names count from 1. The text breaks off inside a
    // string, so the level has to run on defaults and completing it must still raise the unlocked
    // levels from 0 to 1.
    Write("Level_01.json", R"({"type": "LevelSoftData", "objective": "Dri)");
    Play({.ads = false, .level = 0, .unlocked = 0});
    EXPECT_TRUE(LogHas(engine::LogLevel::Error, "Levels/Level_01"));
    EXPECT_TRUE(buses[0]->activeSelf());
    EXPECT_TRUE(scene.levelObjects[0]->activeSelf());
    scene.flow->LevelComplete();
    world.RunFor(3.1f);
    EXPECT_EQ(PanelUp(), "LevelCompletePanel");
    EXPECT_EQ(profile->UnlockedLevels(), 1);
}

}  // namespace
}  // namespace levels_test
