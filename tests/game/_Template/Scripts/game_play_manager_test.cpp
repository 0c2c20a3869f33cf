/*
 * Plays the level flow from start to result and checks panels, ads, rewards, analytics and scene
 * changes. Play builds the session and loads the gameplay scene; a test then ends or pauses the
 * level through the flow or its buttons and advances game time until the expected panel is the
 * only one up. Waits matter throughout: result panels follow a 3 s message and, with ads
 * available, an interstitial, and scene changes sit behind a loading panel for about 2 s. Helpers
 * that change the ad script have to run before Play, which passes the script to the services.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "LevelFlowTest.h"
#include "UiTestDriver.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace levels_test {
namespace {

constexpr const char* kMediumBanner = "busgame-test/medium-rectangle";

class GamePlayManagerTest : public LevelFlowTest {
  protected:
    // Gives the format of the full-screen ad now showing, or an empty string when there is none,
    // which the helpers below treat as a free screen.
    std::string OnScreen() {
        const auto* content = services().fullScreenContent();
        return content ? content->format : std::string();
    }
    bool MediumBannerShown() {
        for (const auto& banner : services().VisibleBanners())
            if (banner.adUnitId == kMediumBanner) return true;
        return false;
    }
    /// Frames until `panel` is the one panel up, at most `seconds` of game time; what was on
    /// the screen meanwhile lands in `seen`.
    bool RunUntilUp(std::string_view panel, float seconds, std::string* seen = nullptr) {
        // The limit is in game time, so the result does not depend on how fast the machine runs.
        // PanelUp gives an empty name while two panels overlap, so the wait also lasts until the
        // other one is gone.
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && PanelUp() != panel) {
            world.Frame();
            // Only non-empty formats are stored, so the last ad stays on record after it has
            // closed.
            if (seen && !OnScreen().empty()) *seen = OnScreen();
        }
        return PanelUp() == panel;
    }
    /// Completes the level and waits for its panel and for the interstitial to close.
    void Complete() {
        scene.flow->LevelComplete();  // the win panel's Continue
        // A fatal assertion in a helper leaves only the helper; the calling test continues.
        ASSERT_TRUE(RunUntilUp("LevelCompletePanel", 10.0f));
        RunUntilScreenFree();
    }
    void Fail() {
        Click("Give Up");
        ASSERT_TRUE(RunUntilUp("LevelFailPanel", 10.0f));
        RunUntilScreenFree();
    }
    void RunUntilScreenFree() {
        // The 600 frames are a cap so that an ad that never closes cannot hang the test. Reaching
        // it raises no failure here.
        for (int i = 0; i < 600 && !OnScreen().empty(); ++i) world.Frame();
    }
    // Relies on the loading panel being the last entry of gamePanels; a panel appended after it
    // would be checked instead.
    bool LoadingShown() const { return Shown(static_cast<int>(scene.flow->gamePanels.size()) - 1); }
    /// A rewarded ad shown to its end; true when one was on screen.
    bool WatchRewarded() {
        bool shown = false;
        for (int i = 0; i < 600; ++i) {
            world.Frame();
            // Matches by prefix, so a longer format name that begins with "rewarded" counts too.
            // The flag stays set once an ad was seen, which lets the next line tell "closed again"
            // from "not yet open".
            shown = shown || OnScreen().rfind("rewarded", 0) == 0;
            if (shown && OnScreen().empty()) break;
        }
        // A few frames pass after the ad so that its outcome can reach the flow before the caller
        // checks coins or levels.
        world.RunFrames(5);
        return shown;
    }
    static void NoNetwork() {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
    // Makes the loads of all five ad formats end in an error and leaves the fallback without an ad
    // as well, so neither source can fill a request.
    void EveryAdFails() {
        for (engine::AdFormatScript* format :
             {&script.adNetwork.banner, &script.adNetwork.interstitial, &script.adNetwork.rewarded,
              &script.adNetwork.rewardedInterstitial, &script.adNetwork.appOpen})
            format->fill = {engine::LoadOutcome::Error};
        script.fallback.placement.fill = {false};
    }
};

TEST_F(GamePlayManagerTest, StartShowsTheHudAndTheModesLevelRootAndSendsTheStartedEvent) {
    Play({.mode = 1, .level = 4});
    EXPECT_EQ(PanelUp(), "LevelHudPanel");
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(scene.modeRoots[mode]->activeSelf(), mode == 1) << mode;
    // Event names count modes from 1 but levels from 0, so stored mode 1 and level 4 give
    // L4_Mode_2.
    EXPECT_TRUE(Sent("L4_Mode_2_Started"));
    EXPECT_EQ(scene.flow->levelState(), GameState::Playing);
}

TEST_F(GamePlayManagerTest, CompletePathShowsTheCongratulationThenTheInterstitialThenThePanel) {
    // The played level equals the unlocked count, which makes this a first clear: the full reward
    // is due and the count rises from 2 to 3.
    Play({.mode = 1, .level = 2, .unlocked = 2, .coins = 10});
    const float start = engine::Time::time();
    scene.flow->LevelComplete();  // the win panel's Continue
    EXPECT_EQ(PanelUp(), "CongratulationPanel");
    // 2.9 s and then 0.2 s more land on either side of the 3 s mark, so both a message that is too
    // short and one that is too long fail.
    world.RunFor(2.9f);
    EXPECT_EQ(PanelUp(), "CongratulationPanel");
    EXPECT_FALSE(ads->loading->activeSelf());
    world.RunFor(0.2f);
    EXPECT_TRUE(ads->loading->activeSelf()) << "the interstitial's overlay follows after 3 s";

    std::string seen;
    ASSERT_TRUE(RunUntilUp("LevelCompletePanel", 8.0f, &seen));
    EXPECT_EQ(seen, "interstitial");
    EXPECT_GE(engine::Time::time() - start, 7.0f) << "3 s, then the 4 s of the interstitial";

    // Level 2 pays R = 200 on a first clear: R and a bonus B from R/3 up to R/2.
    EXPECT_EQ(scene.flow->lvlWinReward->text(), "200");
    // The bonus is known only as a range, so the later sums use the figure on screen.
    const int bonus = Int(scene.flow->timeReward);
    EXPECT_GE(bonus, 66);
    EXPECT_LT(bonus, 100);
    EXPECT_EQ(Int(scene.flow->totalRewardText), 200 + bonus);
    EXPECT_EQ(profile->Coins(), 10 + 200 + bonus);
    EXPECT_EQ(profile->UnlockedLevels(), 3) << "the first clear opens the next level";
    EXPECT_TRUE(Sent("L2_Mode_2_Completed"));
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(MediumBannerShown());
}

TEST_F(GamePlayManagerTest, WithoutNetworkTheCompletePanelOpensAfterThreeSecondsAndTheEventIsSent) {
    Play({.level = 0});
    NoNetwork();
    scene.flow->LevelComplete();  // the win panel's Continue
    // Without an ad to wait for, the panel is due right after the 3 s message; the checks at 2.95
    // s and 3.05 s enclose that moment.
    world.RunFor(2.95f);
    EXPECT_EQ(PanelUp(), "CongratulationPanel");
    world.RunFor(0.1f);
    EXPECT_EQ(PanelUp(), "LevelCompletePanel");
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_FALSE(MediumBannerShown());
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(Sent("L0_Mode_1_Completed")) << "analytics do not depend on the ad test";
}

// One reward setting and what it must pay. The played level is 1, so an unlocked count of 0 or 1
// makes a first clear and 2 makes a replay.
struct RewardCase {
    int reward;
    int unlocked;  ///< open levels of the mode; the played level is 1
    int levelPart;
    int bonusMin, bonusMax;  ///< the bonus part shown, both included
    int unlockedAfter;
};

class RewardTest : public GamePlayManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, PaysTheLevelPartAndTheBonusAndOpensTheNextLevelOnAFirstClear) {
    const RewardCase c = GetParam();
    Play({.ads = false, .level = 1, .unlocked = c.unlocked, .coins = 5});
    // The level's data is swapped after the scene is built but before completion, when the reward
    // is worked out.
    auto level = std::make_shared<LevelSoftData>();
    level->rewardCoins = c.reward;
    scene.starter->levels[1].lvlSoftData = level;
    Complete();
    const int levelPart = Int(scene.flow->lvlWinReward);
    const int bonus = Int(scene.flow->timeReward);
    EXPECT_EQ(levelPart, c.levelPart);
    EXPECT_GE(bonus, c.bonusMin);
    EXPECT_LE(bonus, c.bonusMax);
    EXPECT_EQ(Int(scene.flow->totalRewardText), levelPart + bonus);
    EXPECT_EQ(profile->Coins(), 5 + levelPart + bonus);
    EXPECT_EQ(profile->UnlockedLevels(), c.unlockedAfter);
}

// With a reward of 100, a first clear pays 100 plus a bonus from 100/3 = 33 up to 49, just below
// 100/2. A replay pays a third, 33, plus 16 to 24. For a reward of 3, both 3/3 and 3/2 give 1 in
// whole numbers, so the bonus can only be 1.
INSTANTIATE_TEST_SUITE_P(Rewards, RewardTest,
                         ::testing::Values(RewardCase{100, 1, 100, 33, 49, 2},  // first clear
                                           RewardCase{100, 2, 33, 16, 24, 2},   // replay
                                           RewardCase{3, 0, 3, 1, 1, 1},        // empty range
                                           RewardCase{0, 1, 0, 0, 0, 2}));

TEST_F(GamePlayManagerTest, AnAbsurdRewardFillsTheBalanceWithoutWrappingIt) {
    Play({.ads = false, .level = 1, .unlocked = 0, .coins = 5});
    auto level = std::make_shared<LevelSoftData>();
    level->rewardCoins = std::numeric_limits<int>::max();
    scene.starter->levels[1].lvlSoftData = level;
    Complete();
    EXPECT_EQ(profile->Coins(), std::numeric_limits<int>::max());
    // The total on screen is larger than an int can hold, so it is read with std::stoll; the
    // fixture's Int uses std::stoi, which would throw here.
    EXPECT_GT(std::stoll(scene.flow->totalRewardText->text()), std::numeric_limits<int>::max());
}

TEST_F(GamePlayManagerTest, ALevelEndsOnceAndItsCompletionStopsTheCountdown) {
    Play({.ads = false, .level = 1, .unlocked = 5});  // level 1 has a 90 s countdown
    ASSERT_TRUE(scene.timer->timerIsRunning);
    scene.flow->LevelComplete();  // the win panel's Continue
    EXPECT_FALSE(scene.timer->timerIsRunning);
    // A second completion, a give-up and an expired clock all arrive while the congratulation is
    // still up. None of them may change the result or pay again.
    scene.flow->LevelComplete();
    Click("Give Up");
    scene.timer->timeRemaining = 0.0f;
    world.RunFor(4.0f);
    EXPECT_EQ(PanelUp(), "LevelCompletePanel");
    const int paid = Int(scene.flow->totalRewardText);
    // The session starts with no coins, so the balance must equal the one total that was paid.
    EXPECT_EQ(profile->Coins(), paid) << "paid once";
    // The same late calls are tried again once the result panel is open.
    scene.flow->LevelComplete();
    scene.flow->LevelFail();
    world.RunFor(4.0f);
    EXPECT_EQ(PanelUp(), "LevelCompletePanel");
    EXPECT_EQ(profile->Coins(), paid);
    EXPECT_EQ(scene.flow->levelState(), GameState::Complete);
    EXPECT_EQ(Count("Time has run out!"), 0);
}

TEST_F(GamePlayManagerTest, FailByButtonShowsTheMotivationThenTheFailPanelAndPaysNothing) {
    Play({.coins = 40});
    NoNetwork();
    Click("Give Up");
    EXPECT_EQ(PanelUp(), "MotivationPanel");
    world.RunFor(3.05f);
    EXPECT_EQ(PanelUp(), "LevelFailPanel");
    EXPECT_EQ(profile->Coins(), 40);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(Sent("L0_Mode_1_Failed"));
}

TEST_F(GamePlayManagerTest, ATimerLevelCountsDownToAFailure) {
    Play({.mode = 2, .level = 1});
    ASSERT_TRUE(scene.timer->gameObject()->activeInHierarchy());
    // The long countdown is cut to a second so that the test reaches expiry quickly.
    scene.timer->timeRemaining = 1.0f;
    std::string shown;
    // Stops on the frame that logs the expiry, so the last text kept is the one shown at zero. The
    // time limit ends the loop if expiry never comes.
    while (Count("Time has run out!") == 0 && engine::Time::time() < 10.0f) {
        world.Frame();
        shown = scene.timer->timeText->text();
        ASSERT_EQ(shown.find('-'), std::string::npos) << shown;
    }
    EXPECT_EQ(shown, "00:00");
    EXPECT_EQ(PanelUp(), "MotivationPanel");
    ASSERT_TRUE(RunUntilUp("LevelFailPanel", 10.0f));
    EXPECT_TRUE(Sent("L1_Mode_3_Failed"));
    EXPECT_EQ(Count("Time has run out!"), 1);
}

TEST_F(GamePlayManagerTest, DoubleRewardPaysTwiceTheRewardOnceForAWatchedVideo) {
    Play({.level = 0, .unlocked = 0, .coins = 0});
    Complete();
    const int paid = Int(scene.flow->totalRewardText);
    ASSERT_GT(paid, 0);
    Click("Double Reward");
    EXPECT_TRUE(WatchRewarded());
    // The balance already holds the normal payment and the video adds twice that amount, giving
    // three times; the label shows only the added part.
    EXPECT_EQ(profile->Coins(), 3 * paid);
    EXPECT_EQ(Int(scene.flow->totalRewardText), 2 * paid);
    Click("Double Reward");
    // The second video really plays, so it is the flow that holds back the payment and not a
    // missing ad.
    EXPECT_TRUE(WatchRewarded());
    EXPECT_EQ(profile->Coins(), 3 * paid) << "a completion is doubled once";
    scene.flow->totalRewardText->SetText("100000");
    scene.flow->AfterRewardedAdGiveReward();
    EXPECT_EQ(profile->Coins(), 3 * paid) << "the text is never read back";
}

enum class Offline { NoNetwork, AdsRemoved, NoAdsObject, EveryAdFails };

class WithoutAdsTest : public GamePlayManagerTest, public ::testing::WithParamInterface<Offline> {
  protected:
    // Failing ads must be scripted before Play, since start-up loads the first ads. Network loss
    // and ad removal come after it, so in those cases ads were ready and must still be held back.
    void PlayWithout() {
        const Offline how = GetParam();
        if (how == Offline::EveryAdFails) EveryAdFails();
        Play({.ads = how != Offline::NoAdsObject, .level = 4, .unlocked = 0, .coins = 0});
        if (how == Offline::NoNetwork) NoNetwork();
        if (how == Offline::AdsRemoved) AdPurchaseStatus::SetAdsStatus(1);
    }
};

// Completion needs no ad to reach its panel or to pay, but the doubling button needs a watched
// video, so coins and label stay as they were.
TEST_P(WithoutAdsTest, TheResultPanelsStillOpenButDoubleAndSkipGiveNothing) {
    PlayWithout();
    Complete();
    const int paid = Int(scene.flow->totalRewardText);
    Click("Double Reward");
    world.RunFor(4.0f);
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_EQ(profile->Coins(), paid);
    EXPECT_EQ(Int(scene.flow->totalRewardText), paid);
}

TEST_P(WithoutAdsTest, FailPanelOpensAndSkipDoesNothing) {
    PlayWithout();
    Fail();
    Click("Skip Level");
    world.RunFor(4.0f);
    EXPECT_EQ(PanelUp(), "LevelFailPanel");
    // A skip would have moved the selection from level 4 to level 0, so an unchanged 4 shows that
    // nothing was skipped.
    EXPECT_EQ(profile->SelectedLevel(), 4);
}

INSTANTIATE_TEST_SUITE_P(Offline, WithoutAdsTest,
                         ::testing::Values(Offline::NoNetwork, Offline::AdsRemoved,
                                           Offline::NoAdsObject, Offline::EveryAdFails));

TEST_F(GamePlayManagerTest, SkipForAWatchedVideoWrapsAtTheLevelCountAndKeepsTheLevelLocked) {
    Play({.level = 4, .unlocked = 4});
    Fail();
    // Held across the scene change: the reference turns false once its object is destroyed, which
    // proves that a new scene replaced the old one even though both have build index 2.
    const engine::Ref<LevelController> played = scene.starter;
    Click("Skip Level");
    EXPECT_TRUE(WatchRewarded());
    EXPECT_EQ(profile->SelectedLevel(), 0) << "past the last of the 5 levels comes level 0";
    // Skipping moves the selection but does not count as a clear, so the unlocked count stays as
    // it was.
    EXPECT_EQ(profile->UnlockedLevels(), 4);
    EXPECT_TRUE(LoadingShown());
    world.RunFor(2.1f);
    EXPECT_FALSE(played) << "the played scene has ended";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 2);
    EXPECT_EQ(scene.starter->currentLvl, 0);
}

TEST_F(GamePlayManagerTest, TheFollowingLevelWrapsAfterTheLastAndAStrayLevelGivesLevelZero) {
    struct Case {
        int stored, count, following;
        bool error;
    };
    // A stored level from 0 to count - 1 moves on by one and wraps, so 4 of 5 gives 0 and 0 of 1
    // gives 0 without an error. Values outside that range, and a count of 0, also give 0 but log
    // an error.
    for (const Case c :
         {Case{1, 5, 2, false}, Case{4, 5, 0, false}, Case{0, 1, 0, false}, Case{-1, 5, 0, true},
          Case{5, 5, 0, true}, Case{9, 5, 0, true}, Case{0, 0, 0, true}}) {
        // Cleared for each case, or an error from an earlier case would be found again.
        log.sink().Clear();
        EXPECT_EQ(GamePlayManager::FollowingLevel(c.stored, c.count), c.following)
            << c.stored << " of " << c.count;
        EXPECT_EQ(LogHas(engine::LogLevel::Error, "is not one of the"), c.error)
            << c.stored << " of " << c.count;
    }
}

TEST_F(GamePlayManagerTest, NextLevelLoadsTheGameplaySceneWithTheFollowingLevel) {
    Play({.ads = false, .level = 1, .unlocked = 5});
    Complete();
    const engine::Ref<LevelController> played = scene.starter;
    Click("Next Level");
    EXPECT_EQ(profile->SelectedLevel(), 2);
    EXPECT_TRUE(LoadingShown());
    // 1.9 s and then 0.3 s more enclose the 2 s for which the loading panel holds back the scene
    // change.
    world.RunFor(1.9f);
    EXPECT_TRUE(LoadingShown());
    world.RunFor(0.3f);
    EXPECT_FALSE(played) << "the played scene has ended";
    EXPECT_EQ(LevelController::Instance(), scene.starter);
    EXPECT_EQ(scene.starter->currentLvl, 2);
    EXPECT_EQ(PanelUp(), "LevelHudPanel");
}

TEST_F(GamePlayManagerTest, HomeAndRestartLoadTheirScenesBehindTheLoadingPanel) {
    Play({.ads = false});
    Click("Pause");
    Click("Restart");
    EXPECT_TRUE(LoadingShown());
    world.RunFor(2.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 2);
    EXPECT_EQ(PanelUp(), "LevelHudPanel");
    Click("Home");
    world.RunFor(2.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(GamePlayManagerTest, PauseWithAdsHoldsTheCountdownShowsTheBannerTheInterstitialThePanel) {
    Play({.level = 3});  // a 120 s countdown
    world.RunFor(0.5f);
    Click("Pause");
    // Read straight after the click, so time lost during the overlay and the interstitial would
    // show as well as time lost under the open panel. Exact equality is right because a held
    // countdown subtracts nothing.
    const float held = scene.timer->timeRemaining;
    EXPECT_TRUE(MediumBannerShown());
    EXPECT_TRUE(ads->loading->activeSelf());
    std::string seen;
    ASSERT_TRUE(RunUntilUp("LevelPausePanel", 8.0f, &seen));
    EXPECT_EQ(seen, "interstitial");
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    world.RunFor(1.0f);
    EXPECT_EQ(scene.timer->timeRemaining, held) << "the pause holds the countdown";

    Click("Resume");
    EXPECT_EQ(PanelUp(), "LevelHudPanel");
    world.RunFor(0.5f);
    EXPECT_FALSE(MediumBannerShown());
    EXPECT_LT(scene.timer->timeRemaining, held);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(GamePlayManagerTest, PauseWithoutNetworkOpensAtOnce) {
    Play({.level = 1});
    NoNetwork();
    // No frame runs between the click and the checks, so the panel and the stopped timer must come
    // from the click itself.
    Click("Pause");
    EXPECT_EQ(PanelUp(), "LevelPausePanel");
    EXPECT_FALSE(scene.timer->timerIsRunning);
    Click("Resume");
    EXPECT_TRUE(scene.timer->timerIsRunning);
}

TEST_F(GamePlayManagerTest, ResetPositionPutsTheBusBackAtTheStartAndStopsIt) {
    Play({.ads = false, .level = 2});
    engine::GameObject* bus = buses[0];
    auto* body = bus->GetComponent<engine::Rigidbody>();
    body->SetPosition({100, 3, 100});
    body->SetVelocity({5, 0, 2});
    // Lets the new position and speed go through the physics before the reset is asked to undo
    // them.
    world.RunFrames(3);
    Click("Reset");
    const engine::Transform* start = scene.starter->levels[2].playerPosition.get();
    // Checked without another frame, so the reset has to place the transform at once and not leave
    // it to the next physics step.
    EXPECT_EQ(bus->transform()->position(), start->position());
    EXPECT_EQ(bus->transform()->rotation(), start->rotation());
    EXPECT_EQ(body->velocity(), engine::Vector3::zero());
}

TEST_F(GamePlayManagerTest, ThePanelsButtonsTakeThePlayersClicks) {
    Play({.ads = false, .level = 1});
    // The driver clicks at the button's rectangle through the interface. The fixture's Click calls
    // onClick directly and would pass even for a button the player could not reach.
    testing_support::UiTestDriver pointer(world);
    pointer.Click(ButtonLabelled("Pause")->GetComponent<engine::RectTransform>());
    EXPECT_EQ(PanelUp(), "LevelPausePanel");
    pointer.Click(ButtonLabelled("Resume")->GetComponent<engine::RectTransform>());
    EXPECT_EQ(PanelUp(), "LevelHudPanel");
    pointer.Click(ButtonLabelled("Give Up")->GetComponent<engine::RectTransform>());
    EXPECT_EQ(PanelUp(), "MotivationPanel");
    // Waits out the 3 s motivation message, so that the Home button found is the one on the fail
    // panel now showing.
    world.RunFor(3.1f);
    pointer.Click(ButtonLabelled("Home")->GetComponent<engine::RectTransform>());
    EXPECT_TRUE(LoadingShown());
}

TEST_F(GamePlayManagerTest, AnalyticsLogSendsTheNamedEvent) {
    Play();
    scene.flow->AnalyticsLog("Bus_Horn");
    EXPECT_TRUE(Sent("Bus_Horn"));
}

}  // namespace
}  // namespace levels_test
