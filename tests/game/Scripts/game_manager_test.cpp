/*
 * Checks how the route is set up from the stored profile: which bus is switched on, which route
 * and mission statement show, and what happens when a stored number fits nothing. The profile is
 * written before Build, because the set-up reads it while the route comes up. The tests then look
 * at the built objects, the HUD and the error lines in the log. Other tests cover the ignition
 * button, the wake order of the scene manager and the memory limit for optional objects.
 */
#include <gtest/gtest.h>

#include <optional>

#include "GameplayTest.h"
#include "UiTestDriver.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Minimap.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

using namespace engine;
using gameplay_test::GameplayTest;

namespace {

class GameManagerTest : public GameplayTest {
  protected:
    // The memory size is static and would carry over into later tests, so it is cleared here even
    // if a test stopped early on a failed assertion.
    void TearDown() override {
        SystemInfo::SetSystemMemorySizeForTests(std::nullopt);
        GameplayTest::TearDown();
    }
    // Changes only the number of buses and leaves the rest of the route at its defaults. Zero is
    // allowed.
    scenes::GameplayRouteSpec Buses(int count) {
        scenes::GameplayRouteSpec spec;
        spec.buses = count;
        return spec;
    }
    // One flag per bus, in index order, so a comparison shows both that the right bus is on and
    // that the others are off.
    std::vector<bool> ActiveBuses() const {
        std::vector<bool> out;
        for (BusController* b : route.buses) out.push_back(b->gameObject()->activeSelf());
        return out;
    }
};

TEST_F(GameManagerTest, SwitchesOnOnlyTheSelectedBusWithItsEngineOffAndTheMapOnIt) {
    // The stored number is a zero-based index, so 2 selects the third of the four buses.
    profile->SetSelectedCar(2);
    Build(Buses(4));
    EXPECT_EQ(ActiveBuses(), (std::vector<bool>{false, false, true, false}));
    GameManager* setUp = GameManager::Instance();
    ASSERT_EQ(setUp, route.gameManager);
    EXPECT_EQ(setUp->playerBus.get(), route.buses[2]->gameObject());
    EXPECT_FALSE(car->Engine()->engineRunning);
    EXPECT_EQ(route.hud.minimap->followTarget(), bus->transform());
    EXPECT_TRUE(settings->mobileControllerEnabled);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "2"));
    EXPECT_EQ(MOTA_SceneManager::Instance()->activePlayerVehicle.get(), car);
    // Runs on for a second to show that the engine does not start by itself later.
    world.RunFor(1.0f);
    EXPECT_FALSE(car->engineRunning);
}

TEST_F(GameManagerTest, TheIgnitionButtonStartsTheEngineAndGoes) {
    Build();
    testing_support::UiTestDriver pointer{world};
    ASSERT_TRUE(hud->IgnitionButton->activeSelf());
    // The click goes to whatever lies on top at the button's place. The mission statement takes
    // this one, so the engine stays off until the statement is dismissed.
    pointer.Click(route.hud.ignition->rectTransform());
    EXPECT_FALSE(car->Engine()->engineRunning) << "the mission statement covers the HUD";
    pointer.Click(route.hud.missionOk->rectTransform());
    EXPECT_FALSE(hud->MissionStatement->activeSelf());
    pointer.Click(route.hud.ignition->rectTransform());
    EXPECT_TRUE(car->Engine()->engineRunning);
    EXPECT_FALSE(hud->IgnitionButton->activeSelf());
    // The car has an engineRunning of its own besides the one in its engine. It is checked after
    // some frames, not right after the click.
    world.RunFor(0.5f);
    EXPECT_TRUE(car->engineRunning);
}

// A stored mode, whether it shows the city-to-city route, and whether it must log an error.
struct ModeCase {
    int mode;
    bool cityToCity;
    bool error;
};

class RouteByModeTest : public GameManagerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RouteByModeTest, ShowsTheRouteAndMissionOfTheModeAndNothingOfTheOther) {
    profile->SetSelectedMode(GetParam().mode);
    Build();
    // The two routes exclude each other, so this one flag decides all four visibility checks
    // below.
    const bool city = GetParam().cityToCity;
    EXPECT_EQ(route.busStopsParent->activeSelf(), !city);
    EXPECT_EQ(route.cityToCityObjects->activeSelf(), city);
    EXPECT_EQ(hud->MissionStatement->activeSelf(), !city);
    EXPECT_EQ(hud->MissionStatement2->activeSelf(), city);
    EXPECT_EQ(log.Errors() > 0, GetParam().error);
}

// Only mode 1 is city to city. Modes 0, 2 and 3 show the bus stops without complaint, while -1 and
// 9 fall back to the bus stops and log an error.
INSTANTIATE_TEST_SUITE_P(Modes, RouteByModeTest,
                         ::testing::Values(ModeCase{0, false, false}, ModeCase{1, true, false},
                                           ModeCase{2, false, false}, ModeCase{3, false, false},
                                           ModeCase{-1, false, true}, ModeCase{9, false, true}));

struct CarCase {
    int stored;
    int used;
};

class StoredCarTest : public GameManagerTest, public ::testing::WithParamInterface<CarCase> {};

// The expected message names the range 0..1, so every case here relies on the route having two
// buses.
TEST_P(StoredCarTest, AnIndexOutsideTheBusesIsAnErrorLineAndTheNearestBus) {
    profile->SetSelectedCar(GetParam().stored);
    Build(Buses(2));
    std::vector<bool> expected{false, false};
    expected[static_cast<size_t>(GetParam().used)] = true;
    EXPECT_EQ(ActiveBuses(), expected);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SelectedCar " + std::to_string(GetParam().stored) +
                                                  " is out of range 0..1; using " +
                                                  std::to_string(GetParam().used)));
}

// A number past the end uses the last bus, so 7 and 2 both become 1; 2 is the first index that is
// too high. The negative -3 becomes 0.
INSTANTIATE_TEST_SUITE_P(Cars, StoredCarTest,
                         ::testing::Values(CarCase{7, 1}, CarCase{2, 1}, CarCase{-3, 0}));

TEST_F(GameManagerTest, NoBusesIsAnErrorLineAndNoBus) {
    Build(Buses(0));
    EXPECT_EQ(route.gameManager->playerBus.get(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SelectedCar 0 has nothing to select from"));
    testing_support::UiTestDriver pointer{world};
    // The statement has to go first, or the ignition click would never reach its button. The
    // button then stays visible because no engine was started.
    pointer.Click(route.hud.missionOk->rectTransform());
    pointer.Click(route.hud.ignition->rectTransform());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "UIManager: no player bus with a MOTA_CarController to start"));
    EXPECT_TRUE(hud->IgnitionButton->activeSelf());
}

TEST_F(GameManagerTest, TheBusIsThePlayerVehicleWhenTheSceneManagerWakesAfterTheSetUp) {
    {
        BuildScope scope;
        route = scenes::BuildGameplayRoute();
        // Created after the route, so the bus has already announced itself when the scene manager
        // wakes.
        GameObject::Create("SceneManager")->AddComponent<MOTA_SceneManager>();
    }
    MOTA_CarController* selected = route.buses[0]->GetComponent<MOTA_CarController>();
    EXPECT_EQ(MOTA_SceneManager::Instance()->activePlayerVehicle.get(), nullptr)
        << "the bus announced itself before the scene manager listened";
    // One frame is enough for the selected bus to be registered after all.
    world.Frame();
    EXPECT_EQ(MOTA_SceneManager::Instance()->activePlayerVehicle.get(), selected);
}

TEST_F(GameManagerTest, SmallDevicesSwitchTheOptionalObjectsOff) {
    // The limit itself counts as small: 4000 MB switches the tree off and 4001 MB keeps it.
    for (const auto& [megabytes, kept] : {std::pair{4000, false}, std::pair{4001, true}}) {
        SystemInfo::SetSystemMemorySizeForTests(megabytes);
        GameObject* tree = GameObject::Create("Tree");
        GameManager* setUp = GameObject::Create("SetUp")->AddComponent<GameManager>();
        // The null entry has to be skipped without upsetting the entry beside it.
        setUp->OptimizationObjects = {tree, nullptr};
        setUp->Optimize();
        EXPECT_EQ(tree->activeSelf(), kept) << megabytes << " MB";
    }
}

TEST_F(GameManagerTest, ASecondSetUpLeavesTheInstanceWithTheFirst) {
    Build();
    GameManager* second = GameObject::Create("Second")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), route.gameManager);
    EXPECT_NE(second, route.gameManager);
}

}  // namespace
