/*
 * Checks a week of daily rewards: which day can be claimed, what it pays and whether the menus
 * open on the reward canvas or on the main panel. State passes from one start to the next through
 * Preferences, while StartMenus destroys the reward object and builds a new one, so calling it
 * again acts as a restart. Time moves by Clock::AdvanceForTests, which a test calls before the
 * restart that is to notice it. The last test covers the countdown's text format on its own,
 * without a world.
 */
#include <string>

#include "MenuWorldTest.h"
#include "Scripts/Menu/RewardTimer.h"

using namespace engine;

namespace {

/// The daily reward over a navigator, on the fixture's pinned clock.
class DailyRewardTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        MakeNavigator();
    }
    /// The reward object as the menus scene holds it, started: a restart of the menus.
    RewardTimer* StartMenus() {
        // The old object goes at once, so two timers never run side by side; what was claimed
        // survives in Preferences.
        if (timer) Object::DestroyImmediate(timer->gameObject());
        {
            // The inner block closes the BuildScope with the fields and the three lists filled,
            // before the frame below runs.
            BuildScope scope;
            GameObject* root = GameObject::Create("Reward");
            timer = root->AddComponent<RewardTimer>();
            GameObject* canvasObject = GameObject::Create("RewardCanvas", root->transform());
            timer->rewardPanel = canvasObject->AddComponent<Canvas>();
            timer->rewardPanel->SetEnabled(false);
            timer->timeText = GameObject::Create("Time", root->transform())->AddComponent<Text>();
            timer->congratesPanel = GameObject::Create("Congrats", root->transform());
            timer->congratesPanel->SetActive(false);
            // The three lists run in parallel, indexed by day from 0, and start hidden, so
            // whatever a test finds active was switched on by the timer.
            for (int d = 0; d < RewardTimer::kDays; ++d) {
                auto child = [&](const char* what) {
                    GameObject* object =
                        GameObject::Create(what + std::to_string(d), root->transform());
                    object->SetActive(false);
                    return Ref<GameObject>(object);
                };
                timer->ClaimBtns.push_back(child("Claim"));
                timer->aCTIVATEDrEWARDiMG.push_back(child("Ready"));
                timer->Claimed.push_back(child("Claimed"));
            }
        }
        world.Frame();
        return timer;
    }
    bool Ready(int d) const {
        // A day counts as ready when its claim button and its ready image are both on.
        return timer->ClaimBtns[d]->activeSelf() && timer->aCTIVATEDrEWARDiMG[d]->activeSelf();
    }
    int ReadyCount() const {
        int n = 0;
        // Adds a bool per day, so a second button left on by mistake shows up as a count of 2.
        for (int d = 0; d < RewardTimer::kDays; ++d) n += timer->ClaimBtns[d]->activeSelf();
        return n;
    }
    bool CanvasUp() const { return timer->rewardPanel->enabled(); }
    int Day() const { return Preferences::GetInt("lastClaimedDay", 0); }
    std::string Countdown() const { return timer->timeText->text(); }
    /// Claims day `d` and restarts the menus `hours` later.
    void ClaimAndReturn(int d, double hours) {
        timer->ClaimReward(d);
        // Negative hours set the clock back. The claim is made before the clock moves, so the
        // restart sees it as `hours` old.
        Clock::AdvanceForTests(hours * 3600.0);
        StartMenus();
    }

    RewardTimer* timer = nullptr;
};

TEST_F(DailyRewardTest, FirstRunShowsDayZeroOnItsCanvasAndNotTheMainPanel) {
    StartMenus();
    EXPECT_TRUE(Ready(0));
    EXPECT_EQ(ReadyCount(), 1);
    EXPECT_TRUE(CanvasUp());
    // The reward canvas takes the place of the main panel at start; panel 1 follows when the
    // canvas is closed with back().
    EXPECT_TRUE(ShownPanels().empty());
    timer->back();
    EXPECT_FALSE(CanvasUp());
    EXPECT_EQ(ShownPanels(), std::vector<int>{1});
}

TEST_F(DailyRewardTest, ClaimingDayZeroPaysAndStartsTheCountdown) {
    StartMenus();
    timer->ClaimReward(0);
    EXPECT_EQ(profile->Coins(), 100);
    EXPECT_EQ(Preferences::GetInt("Day0", 0), 1);
    EXPECT_EQ(Preferences::GetInt("clicked", -1), 0);
    EXPECT_EQ(Day(), 0);
    // The claim time is stored as text in this exact layout, and its value is the fixture's pinned
    // time.
    EXPECT_EQ(Preferences::GetString("LastClaimed", ""), "2024-05-01 12:00:00");
    EXPECT_TRUE(timer->Claimed[0]->activeSelf());
    EXPECT_FALSE(Ready(0));
    EXPECT_TRUE(timer->congratesPanel->activeSelf());
    world.Frame();
    // The full 24 hours less the first frame's step, with the fraction of a second cut off.
    EXPECT_EQ(Countdown(), "23:59:59");
}

TEST_F(DailyRewardTest, RestartFiveHoursAfterAClaimOpensTheMainPanel) {
    StartMenus();
    ClaimAndReturn(0, 5.0);
    EXPECT_EQ(ShownPanels(), std::vector<int>{1});
    EXPECT_FALSE(CanvasUp());
    EXPECT_EQ(ReadyCount(), 0);
    EXPECT_EQ(Countdown().substr(0, 3), "18:");  // 19 h less the first step
    EXPECT_TRUE(timer->Claimed[0]->activeSelf());
}

TEST_F(DailyRewardTest, ThirtyHoursAfterDayTwoDayThreeIsReadyOnce) {
    // Day 0 is marked as claimed by hand. Days 1 and 2 are then claimed with no clock step between
    // them, so the 30 hours count from the same moment for both.
    Preferences::SetInt("Day0", 1);
    StartMenus();
    timer->ClaimReward(1);
    ClaimAndReturn(2, 30.0);
    EXPECT_EQ(Day(), 3);
    EXPECT_TRUE(Ready(3));
    EXPECT_EQ(ReadyCount(), 1);
    EXPECT_TRUE(CanvasUp());
    // Another restart without a claim must not move the day on again; it stays at 3.
    StartMenus();
    EXPECT_EQ(Day(), 3);
    EXPECT_TRUE(Ready(3));
}

TEST_F(DailyRewardTest, TheSeventhClaimPaysMostAndStartsANewWeek) {
    Preferences::SetInt("Day0", 1);
    Preferences::SetInt("lastClaimedDay", 6);
    // No claim time is stored here, so nothing holds day 6 back and it is ready straight away.
    Preferences::SetInt("clicked", 1);
    StartMenus();
    EXPECT_TRUE(Ready(6));
    EXPECT_TRUE(CanvasUp());
    timer->ClaimReward(6);
    EXPECT_EQ(profile->Coins(), 5000);
    EXPECT_EQ(Day(), 0);
    // The default of -1 tells a flag that was reset to 0 from one that was never written.
    for (int d = 0; d < RewardTimer::kDays; ++d)
        EXPECT_EQ(Preferences::GetInt("Day" + std::to_string(d), -1), 0) << d;
    // 23 hours after the last claim nothing is ready; the further hour below completes the 24 and
    // opens day 0 of the new week.
    Clock::AdvanceForTests(23.0 * 3600.0);
    StartMenus();
    EXPECT_EQ(ReadyCount(), 0);
    Clock::AdvanceForTests(3600.0);
    StartMenus();
    EXPECT_TRUE(Ready(0));
    EXPECT_TRUE(CanvasUp());
}

TEST_F(DailyRewardTest, AClockSetBackNeverMakesARewardReady) {
    StartMenus();
    ClaimAndReturn(0, -50.0);
    EXPECT_EQ(ReadyCount(), 0);
    EXPECT_EQ(ShownPanels(), std::vector<int>{1});
    // 24 hours plus the 50 set back make 74; 74 - 48 = 26, and the first step takes that to
    // 25:59:59.
    EXPECT_EQ(Countdown().substr(0, 3), "25:");  // 74 h, shown modulo 48
    timer->ClaimReward(1);                       // a button the player cannot see
    // Ten hours fall short of a day whether they are counted from the claim just made or from the
    // earlier one.
    Clock::AdvanceForTests(10.0 * 3600.0);
    StartMenus();
    EXPECT_EQ(ReadyCount(), 0);
}

TEST_F(DailyRewardTest, AnUnreadableClaimTimeCountsAsNoClaim) {
    // A readable date in another layout than the stored one is refused, logged and treated like a
    // first run.
    Preferences::SetString("LastClaimed", "5/1/2024 12:00:00 PM");
    StartMenus();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "RewardTimer: the last claim \"5/1/2024 12:00:00 PM\" is not a date; "
                             "it counts as no claim"));
    EXPECT_TRUE(Ready(0));
    EXPECT_TRUE(CanvasUp());
}

TEST_F(DailyRewardTest, AStoredDayOutsideTheWeekStillOpensTheMenus) {
    Preferences::SetInt("Day0", 1);
    Preferences::SetInt("lastClaimedDay", 9);
    // The last claim is one hour old, so even after the day is put back to 0 no reward is due and
    // the main panel opens.
    Preferences::SetString("LastClaimed", "2024-05-01 11:00:00");
    StartMenus();
    EXPECT_EQ(Day(), 0);
    EXPECT_EQ(ShownPanels(), std::vector<int>{1});
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "RewardTimer: the stored day 9 lies outside the week; the cycle starts again at day 0"));
    // Days run from 0 to 6, so 7 is the first index past the end; it is logged and pays nothing.
    timer->ClaimReward(7);
    EXPECT_EQ(profile->Coins(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RewardTimer: there is no day 7 to claim"));
}

TEST(DisplayTimeTest, WritesHoursMinutesAndSecondsWithTwoDigits) {
    EXPECT_EQ(RewardTimer::DisplayTime(3725.5f), "01:02:05");
    EXPECT_EQ(RewardTimer::DisplayTime(86399.0f), "23:59:59");
    // Hours wrap at 48, not at 24: 49 h reads as 1 h. A value slightly below zero, as a last step
    // can leave, reads as zero.
    EXPECT_EQ(RewardTimer::DisplayTime(49.0f * 3600.0f), "01:00:00");
    EXPECT_EQ(RewardTimer::DisplayTime(-0.01f), "00:00:00");
}

}  // namespace
