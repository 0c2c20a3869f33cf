#include "PlaythroughTest.h"

#include <ostream>
#include <string>

#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "_Template/Scripts/LevelController.h"

using namespace engine;

namespace playthrough_test {

namespace {

/// s a timed level leaves over the scripted drive, which keeps the throttle down between stops:
/// a player who steers and brakes needs it.
constexpr float kFairMargin = 30.0f;

/// How a walk from the launcher to a won level differs from the plain one.
struct Walk {
    const char* name;
    bool adsFail = false;  ///< every ad of both networks fails to load
    bool offline = false;  ///< the device reports no network
    int trafficCars = 0;   ///< cars driving round the bus
    int level = 0;         ///< played after the levels before it were won
    const char* mode = "Bus Stops";
};

std::ostream& operator<<(std::ostream& out, const Walk& walk) {
    return out << walk.name;
}

class WalkTest : public PlaythroughTest, public testing::WithParamInterface<Walk> {};

TEST_P(WalkTest, FromTheLauncherThroughALevelAndBackToTheMenus) {
    const Walk& walk = GetParam();
    const bool stops = std::string(walk.mode) == "Bus Stops";
    scene.trafficCars = walk.trafficCars;
    if (walk.adsFail) world.System<ServicesSystem>().SetScript(EveryAdFails());
    if (walk.offline) Application::SetInternetReachability(NetworkReachability::NotReachable);

    StartGame();
    ClaimDailyReward();
    // Each mode keeps its own open levels.
    data->SetSelectedMode(stops ? 0 : 1);
    data->SetUnlockedLevels(walk.level);
    BuyBusAndOpenLevels(walk.mode);
    EXPECT_EQ(data->SelectedMode(), stops ? 0 : 1);
    ASSERT_TRUE(PlayLevel(walk.level));
    EXPECT_EQ(data->SelectedCar(), 1);
    StartTheBus();
    if (stops) {
        DriveTheRoute();
    } else {
        ASSERT_TRUE(DriveUntil([&] { return hud->WinPanel->activeSelf(); }, 240.0f));
    }
    if (const CountDownTimer* timer = CountDownTimer::Instance(); timer && timer->timerIsRunning) {
        EXPECT_GT(timer->timeRemaining, kFairMargin);
    }
    CompleteAndGoHome();
    EXPECT_EQ(data->UnlockedLevels(), walk.level + 1);
    if (walk.adsFail) {
        EXPECT_EQ(adsShown, 0);
    } else if (!walk.offline && stops) {
        EXPECT_GT(adsShown, 0) << "interstitials at the stops and at the level's end";
    }
    EXPECT_EQ(log.Errors(), 0);
}

const Walk kWalks[] = {
    {"Plain"},
    {"EveryAdFails", true},
    {"NoNetwork", false, true},
    {"RushHourAgainstTheClock", false, false, 0, 1},
    {"ExpressLineAgainstTheClock", false, false, 0, 3},
    {"CityToCity", false, false, 0, 0, "City To City"},
    {"CityToCityAgainstTheClock", false, false, 0, 2, "City To City"},
    {"Traffic", false, false, 30},
    {"HeavyTraffic", false, false, 200},
};

INSTANTIATE_TEST_SUITE_P(Walks, WalkTest, testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

/// A fail panel's button and where it leads.
struct FailChoice {
    const char* button;
    bool watchesAd;     ///< the button plays a rewarded video first, watched to its end
    bool backToLevels;  ///< a gameplay scene again, else the menus
    int levelAfter;     ///< the stored level afterwards
};

std::ostream& operator<<(std::ostream& out, const FailChoice& choice) {
    return out << choice.button;
}

class CountdownTest : public PlaythroughTest, public testing::WithParamInterface<FailChoice> {};

TEST_P(CountdownTest, ATimedLevelFailsWhenItsTimeRunsOutAndTheFailPanelLeadsOn) {
    const FailChoice& choice = GetParam();
    constexpr int kTimedLevel = 1;
    StartGame();
    ClaimDailyReward();
    data->SetUnlockedLevels(kTimedLevel);
    BuyBusAndOpenLevels("Bus Stops");
    ASSERT_TRUE(PlayLevel(kTimedLevel));
    StartTheBus();
    GamePlayManager* flow = GamePlayManager::Instance();
    CountDownTimer* timer = CountDownTimer::Instance();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->timerIsRunning);
    const float time = timer->timeRemaining;

    // The bus waits at the depot while the clock runs down.
    ASSERT_TRUE(RunUntil([&] { return flow->levelState() == GameState::Fail; }, time + 1.0f));
    EXPECT_EQ(timer->timeText->text(), "00:00");
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("LevelFailPanel") != nullptr; }, 10.0f));
    EXPECT_EQ(data->UnlockedLevels(), kTimedLevel) << "a failed level opens nothing";

    watchAds = choice.watchesAd;
    ASSERT_TRUE(Click(std::string("LevelFailPanel/Frame/") + choice.button));
    if (choice.backToLevels) {
        ASSERT_TRUE(RunUntil(
            [&] {
                GamePlayManager* next = GamePlayManager::Instance();
                return next && next != flow;
            },
            10.0f));
        RunFor(0.5f);
        ASSERT_NE(LevelController::Instance(), nullptr);
        EXPECT_EQ(LevelController::Instance()->currentLvl, choice.levelAfter);
    } else {
        ASSERT_TRUE(RunUntil([] { return UiPanelManager::Instance.get() != nullptr; }, 10.0f));
    }
    EXPECT_EQ(data->SelectedLevel(), choice.levelAfter);
    EXPECT_EQ(log.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(FailPanel, CountdownTest,
                         testing::Values(FailChoice{"RestartButton", false, true, 1},
                                         FailChoice{"Skip LevelButton", true, true, 2},
                                         FailChoice{"HomeButton", false, false, 1}),
                         [](const auto& info) {
                             std::string name = info.param.button;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace

}  // namespace playthrough_test
