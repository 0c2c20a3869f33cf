// The end of a level and the ways on from it: complete, fail, double reward, next, skip.
#include <algorithm>
#include <limits>

#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "_Template/Scripts/LevelController.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

using engine::Debug;

namespace {
/// Coins after adding `amount`, held within the store's int range: a level file with an absurd
/// reward must not wrap the player's balance around.
int AddCoins(int coins, long long amount) {
    // The sum is taken in long long because int addition could overflow before any clamp is
    // reached.
    const long long sum = static_cast<long long>(coins) + amount;
    // With 2147483000 coins and 1000 more, the sum 2147484000 is cut to 2147483647 instead of
    // turning negative.
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}
}  // namespace

// Both endings pass through here, so whichever comes first wins: a fail reported after a complete,
// or the same end reported twice, gets false and its caller returns before touching panels or
// scheduling anything.
bool GamePlayManager::EndLevel(::GameState end) {
    if (levelState_ == ::GameState::Complete || levelState_ == ::GameState::Fail) {
        Debug::Log("GamePlayManager: the level has ended already");
        return false;
    }
    levelState_ = end;
    // Forgets that a pause was holding the countdown, since the ended level has no countdown left
    // to give back.
    countdownHeldByPause_ = false;
    if (CountDownTimer* timer = CountDownTimer::Instance()) timer->timerIsRunning = false;
    return true;
}

// Only the congratulation shows at once; the reward, the unlock and the result panel follow
// kResultDelay seconds later through GameComplete and OpenCompletePanel.
void GamePlayManager::LevelComplete() {
    if (!EndLevel(::GameState::Complete)) return;
    HidePanel(Panel(kHudPanel));
    ShowPanel(congratesPanel.get());
    Invoke(&GamePlayManager::GameComplete, kResultDelay);
}

void GamePlayManager::GameComplete() {
    // With an ad the result panel opens from the interstitial's callback, otherwise directly.
    // Either way OpenCompletePanel is the one place that pays, so nothing is paid here.
    if (AdTestPasses())
        adHandler->ShowInt(
            AdsManager::FuncAfterInterstitial(this, &GamePlayManager::OpenCompletePanel), false);
    else
        OpenCompletePanel();
}

void GamePlayManager::OpenCompletePanel() {
    // The test is made again because the network may have changed since GameComplete; it also
    // covers adHandler being absent.
    if (AdTestPasses()) adHandler->ShowAd_BannerMediumView();
    HidePanel(congratesPanel.get());
    ShowPanel(Panel(kCompletePanel));
    LevelController* starter = LevelController::Instance();
    const LevelSoftData* level = starter ? starter->CurrentLevelData() : nullptr;
    if (!level) Debug::LogError("GamePlayManager: no level in play; the reward is 0");
    const int reward = level ? level->rewardCoins : 0;
    // The bonus is drawn between a third and a half of the reward. A reward of 300 draws from 100
    // up to 150; a reward of 0 gives an empty span and no bonus.
    const int bonus = engine::Random::Range(reward / 3, reward / 2);
    // These start as the shares of a replay: a third of the reward and half of the bonus. With
    // reward 300 and bonus 120, a replay pays 100 + 60 = 160 and a first clear 300 + 120 = 420.
    int levelPart = reward / 3;
    int bonusPart = bonus / 2;
    if (DataManager* profile = Profile()) {
        // Tells a first clear from a replay, and must run before the unlock count moves. With 4
        // stored as unlocked, clearing level 4 pays in full and stores 5; clearing it again finds
        // 4 below 5 and pays the replay shares.
        if (profile->SelectedLevel() >= profile->UnlockedLevels()) {
            profile->SetUnlockedLevels(profile->UnlockedLevels() + 1);
            levelPart = reward;
            bonusPart = bonus;
        }
        // Kept in a member because the doubling callback arrives later, when the local parts are
        // gone.
        paidReward_ = levelPart + static_cast<long long>(bonusPart);
        profile->SetCoins(AddCoins(profile->Coins(), paidReward_));
        doubleRewardOpen_ = true;
    }
    if (engine::TextBase* text = lvlWinReward.get()) text->SetText(std::to_string(levelPart));
    if (engine::TextBase* text = timeReward.get()) text->SetText(std::to_string(bonusPart));
    if (engine::TextBase* text = totalRewardText.get()) text->SetText(std::to_string(paidReward_));
    MuteSound();
    SendLevelEvent("Completed");
}

void GamePlayManager::LevelFail() {
    if (!EndLevel(::GameState::Fail)) return;
    HidePanel(Panel(kHudPanel));
    ShowPanel(motivatePanel.get());
    Invoke(&GamePlayManager::GameFail, kResultDelay);
}

// Mirrors GameComplete for a failed level: the fail panel waits for the interstitial when one can
// be shown.
void GamePlayManager::GameFail() {
    if (AdTestPasses())
        adHandler->ShowInt(AdsManager::FuncAfterInterstitial(this, &GamePlayManager::OpenGameFail),
                           false);
    else
        OpenGameFail();
}

void GamePlayManager::OpenGameFail() {
    if (AdTestPasses()) adHandler->ShowAd_BannerMediumView();
    HidePanel(motivatePanel.get());
    ShowPanel(Panel(kFailPanel));
    MuteSound();
    SendLevelEvent("Failed");
}

void GamePlayManager::ShowAdForDoubleReward() {
    if (AdTestPasses())
        adHandler->ShowBothRADs(
            AdsManager::RewardAfterAd(this, &GamePlayManager::AfterRewardedAdGiveReward));
}

void GamePlayManager::AfterRewardedAdGiveReward() {
    DataManager* profile = Profile();
    // The flag is set only once the complete panel has paid, so a callback without a payment
    // behind it changes nothing.
    if (!doubleRewardOpen_ || !profile) {
        Debug::Log("GamePlayManager: no reward to double");
        return;
    }
    // Closed before the coins are added, so a second callback for the same level finds nothing to
    // pay.
    doubleRewardOpen_ = false;
    const long long extra = 2 * paidReward_;
    profile->SetCoins(AddCoins(profile->Coins(), extra));
    if (engine::TextBase* text = totalRewardText.get()) text->SetText(std::to_string(extra));
}

int GamePlayManager::FollowingLevel(int selectedLevel, int levelCount) {
    // A levelCount of 0 also lands here, since no index lies below it.
    if (selectedLevel < 0 || selectedLevel >= levelCount) {
        Debug::LogError("GamePlayManager: the stored level " + std::to_string(selectedLevel) +
                        " is not one of the " + std::to_string(levelCount) +
                        " levels; level 0 follows");
        return 0;
    }
    // With 5 levels, 3 is followed by 4, and 4 by 0.
    return selectedLevel + 1 >= levelCount ? 0 : selectedLevel + 1;
}

void GamePlayManager::StoreFollowingLevel() {
    DataManager* profile = Profile();
    if (!profile) return;
    LevelController* starter = LevelController::Instance();
    // Without a LevelController the count is 0, so FollowingLevel reports the index and level 0 is
    // stored.
    const int count = starter ? static_cast<int>(starter->levels.size()) : 0;
    profile->SetSelectedLevel(FollowingLevel(profile->SelectedLevel(), count));
}

void GamePlayManager::NextLevel() {
    // Stored before the load begins, because LevelController::Start reads the selected level from
    // the profile to choose what to play.
    StoreFollowingLevel();
    ShowPanel(LoadingPanel());
    StartRoutine(LoadGamePlay());
}

void GamePlayManager::ShowVideoAdForSkip() {
    if (AdTestPasses())
        adHandler->ShowBothRADs(
            AdsManager::RewardAfterAd(this, &GamePlayManager::AfterRewardedAdSkipLvl));
}

void GamePlayManager::AfterRewardedAdSkipLvl() {
    // The skipped-to level stays locked: only a clear opens it.
    StoreFollowingLevel();
    ShowPanel(LoadingPanel());
    StartRoutine(LoadGamePlay());
}
