/*
 * Runs a seven-day reward cycle whose state is kept in Preferences, so it survives a restart.
 * Start restores the last claim time, then Check compares the clock with oldDate and moves the
 * cycle on once a day has passed, and FixedUpdate repeats that check while the menu is open.
 * ClaimReward marks the day, restarts the wait and pays the coins. The stored day, the per-day
 * flags and the clicked flag must change together, since Check decides from all of them.
 */
#include "Scripts/Menu/RewardTimer.h"

#include <cmath>
#include <cstdio>

#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/MenuSoundManager.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"

using engine::Debug;
using engine::Preferences;

engine::Ref<RewardTimer> RewardTimer::Instance;

namespace {
// These names are the keys of the saved progress; with a renamed key, values already stored under
// the old one are no longer found.
constexpr const char* kLastClaimed = "LastClaimed";
constexpr const char* kLastClaimedDay = "lastClaimedDay";
constexpr const char* kClicked = "clicked";

std::string DayKey(int d) {
    return "Day" + std::to_string(d);
}

void SetActiveAt(const std::vector<engine::Ref<engine::GameObject>>& objects, int day,
                 bool active) {
    // A list shorter than the week and an empty slot are both skipped silently, so callers need no
    // checks of their own.
    if (day < 0 || day >= static_cast<int>(objects.size())) return;
    if (engine::GameObject* object = objects[day].get()) object->SetActive(active);
}

void OpenMainPanel() {
    if (UiPanelManager* navigator = UiPanelManager::Instance.get())
        navigator->OpenUiNextPanel(1);
    else
        Debug::LogError("RewardTimer: no UiPanelManager; the main panel cannot open");
}
}  // namespace

void RewardTimer::Awake() {
    RewardTimer* first = FindObjectOfType<RewardTimer>();
    Instance = first ? first : this;
}

int RewardTimer::StoredDay() const {
    const int day = Preferences::GetInt(kLastClaimedDay, 0);
    if (day >= 0 && day < kDays) return day;
    Debug::LogError("RewardTimer: the stored day " + std::to_string(day) +
                    " lies outside the week; the cycle starts again at day 0");
    return 0;
}

bool RewardTimer::ADayHasPassed() const {
    return (engine::DateTime::Now() - oldDate).Days() >= 1;
}

void RewardTimer::ShowReady(int day) {
    SetActiveAt(ClaimBtns, day, true);
    SetActiveAt(aCTIVATEDrEWARDiMG, day, true);
}

void RewardTimer::Start() {
    const int stored = Preferences::GetInt(kLastClaimedDay, 0);
    // The two differ only when the stored value is out of range. Day 0's flag is cleared as well,
    // or Check would take the week as begun and move on to day 1.
    if (stored != StoredDay()) {
        // A broken day index restarts the week so the menus still open.
        Preferences::SetInt(kLastClaimedDay, 0);
        Preferences::SetInt(DayKey(0), 0);
    }
    const std::string text = Preferences::GetString(kLastClaimed, "");
    if (!text.empty()) {
        if (auto parsed = engine::DateTime::TryParse(text))
            oldDate = *parsed;
        else
            Debug::LogError("RewardTimer: the last claim \"" + text +
                            "\" is not a date; it counts as no claim");
    }
    // Check has to come before ClaimedRewardDays: it may advance the stored day, and that day is
    // the one shown as ready.
    Check();
    ClaimedRewardDays();
    activeCalimedOnes();
    LoadAD();
}

void RewardTimer::FixedUpdate() {
    Check();
}

void RewardTimer::Check() {
    currentDate = engine::DateTime::Now();
    // Worked out afresh from the clock on each call, so the frame time taken off below does not
    // build up.
    timeRemaining = static_cast<float>(kWait - (currentDate - oldDate).TotalSeconds());
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine::Time::deltaTime();
        if (timeText) timeText->SetText(DisplayTime(timeRemaining));
    }
    const bool passed = (currentDate - oldDate).Days() >= 1;
    // Day 0's flag tells whether a week is in progress, because the last claim of a week clears
    // all the flags. Without it, the stored day itself is the one to offer.
    if (Preferences::GetInt(DayKey(0), 0) == 1) {
        if (!passed) return;
        timeRemaining = 0.0f;
        // The clicked flag lets the day advance once per wait. After a claim of day 2 the stored
        // day is 2; when the wait ends it becomes 3 and the flag is set, and later calls leave it
        // at 3 until ClaimReward clears the flag.
        if (Preferences::GetInt(kClicked, 0) != 1) {
            const int next = StoredDay() + 1;
            Preferences::SetInt(kLastClaimedDay, next);
            if (next < kDays) ShowReady(next);
            Preferences::SetInt(kClicked, 1);
        }
    } else if (passed) {
        ShowReady(StoredDay());
    }
}

void RewardTimer::ClaimedRewardDays() {
    currentDate = engine::DateTime::Now();
    const int day = StoredDay();
    if (!ADayHasPassed()) {
        OpenMainPanel();
        return;
    }
    ShowReady(day);
    if (rewardPanel) rewardPanel->SetEnabled(true);
}

void RewardTimer::activeCalimedOnes() {
    for (int d = 0; d < kDays; ++d)
        if (Preferences::GetInt(DayKey(d), 0) == 1) SetActiveAt(Claimed, d, true);
}

void RewardTimer::ClaimReward(int i) {
    if (i < 0 || i >= kDays) {
        Debug::LogError("RewardTimer: there is no day " + std::to_string(i) + " to claim");
        return;
    }
    Preferences::SetInt(DayKey(i), 1);
    SetActiveAt(aCTIVATEDrEWARDiMG, i, false);
    SetActiveAt(Claimed, i, true);
    Preferences::SetInt(kClicked, 0);
    LastClaimed = engine::DateTime::Now();
    Preferences::SetString(kLastClaimed, LastClaimed.ToString());
    if (timeText) timeText->SetEnabled(true);
    timeRemaining = static_cast<float>(kWait);
    // On days 0 to 5 the claimed day is stored and Check adds one later. On day 6 the week
    // restarts: the stored day returns to 0 and the flags are wiped, including the one set above.
    if (StoredDay() < kDays - 1) {
        Preferences::SetInt(kLastClaimedDay, i);
    } else {
        Preferences::SetInt(kLastClaimedDay, 0);
        for (int d = 0; d < kDays; ++d) Preferences::SetInt(DayKey(d), 0);
    }
    // Moves oldDate to now, so that the next Check counts the new wait from this claim; the string
    // stored above does the same for the next start.
    ClaimedCheck(i);
    if (congratesPanel) congratesPanel->SetActive(true);
    if (DataManager* profile = DataManager::Instance())
        profile->SetCoins(profile->Coins() + kRewards[i]);
    else
        Debug::LogError("RewardTimer: no DataManager; the reward is not paid");
    if (MenuSoundManager* sound = MenuSoundManager::Instance())
        sound->PlaySfxSounds(claimSoundClip);
}

void RewardTimer::ClaimedCheck(int x) {
    oldDate = engine::DateTime::Now();
    SetActiveAt(ClaimBtns, x, false);
}

void RewardTimer::back() {
    if (rewardPanel) rewardPanel->SetEnabled(false);
    if (AdsManager* ads = handler.get())
        ads->ShowInt(AdsManager::FuncAfterInterstitial(this, &RewardTimer::LoadAD), false);
    OpenMainPanel();
}

void RewardTimer::LoadAD() {
    // The search is repeated on each call until a manager is found, and the result is then kept.
    if (!handler) handler = FindObjectOfType<AdsManager>();
    if (AdsManager* ads = handler.get()) ads->LoadInterstitialAd();
}

// Each unit is wrapped on its own: 90061 seconds give 25:01:01. Negative times are shown as
// 00:00:00.
std::string RewardTimer::DisplayTime(float timeToDisplay) {
    const double t = std::max(0.0, static_cast<double>(timeToDisplay));
    const int hours = static_cast<int>(std::floor(std::fmod(t / 3600.0, 48.0)));
    const int minutes = static_cast<int>(std::floor(std::fmod(t / 60.0, 60.0)));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
    return text;
}
