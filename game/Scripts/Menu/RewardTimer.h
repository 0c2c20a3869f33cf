#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AdsData/AdsManager.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
class AudioClip;
}

/// The menus' daily reward: seven rewards, one claim per 24 hours of local clock time, with a
/// claim button, a ready highlight and a claimed mark per day and a countdown. It also decides
/// what the menus show first: its own canvas when a reward is ready, else the main panel.
class RewardTimer : public engine::Behaviour {
  public:
    static constexpr int kDays = 7;
    static constexpr double kWait = 86400.0;  ///< s between two claims
    static constexpr int kRewards[kDays] = {100, 200, 300, 400, 500, 700, 5000};  ///< coins

    static engine::Ref<RewardTimer> Instance;

    engine::Ref<engine::Canvas> rewardPanel;
    engine::Ref<engine::GameObject> congratesPanel;  ///< may be absent
    std::shared_ptr<engine::AudioClip> claimSoundClip;
    std::vector<engine::Ref<engine::GameObject>> ClaimBtns;           ///< by day
    std::vector<engine::Ref<engine::GameObject>> aCTIVATEDrEWARDiMG;  ///< by day
    std::vector<engine::Ref<engine::GameObject>> Claimed;             ///< by day
    float timeRemaining = 0.0f;                                       ///< s until the next reward
    engine::Ref<engine::TextBase> timeText;
    engine::DateTime currentDate;
    engine::DateTime LastClaimed;
    engine::DateTime oldDate;  ///< where the 24-hour wait counts from
    engine::Ref<AdsManager> handler;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void ClaimReward(int i);
    void back();
    void LoadAD();

    /// hh:mm:ss of `timeToDisplay` seconds, hours running up to 47.
    static std::string DisplayTime(float timeToDisplay);

  private:
    void Check();
    void ClaimedRewardDays();
    void activeCalimedOnes();
    void ClaimedCheck(int x);
    bool ADayHasPassed() const;
    /// The stored day index, or 0 after an error line when it lies outside the cycle.
    int StoredDay() const;
    void ShowReady(int day);
};
