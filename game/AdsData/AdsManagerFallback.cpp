/*
 * Serves video ads from engine::FallbackAds under two placements, one plain and one rewarded, with
 * the manager passing itself along to receive the results. Successful initialization loads both,
 * and a completed show reloads its own placement, so another ad is requested at once. The
 * interstitial and rewarded shows turn to this path when their primary ad cannot be shown. A
 * completed rewarded show also runs the callback held in notifyReward.
 */
#include "AdsData/AdsManager.h"
#include "engine/core/Debug.h"

using engine::Debug;

void AdsManager::LoadNonRewardedAd() {
    engine::FallbackAds::Load(ADS_IDS.VIDEO_PLACEMENT, this);
}

void AdsManager::ShowNonRewardedAd() {
    engine::FallbackAds::Show(ADS_IDS.VIDEO_PLACEMENT, this);
}

void AdsManager::LoadRewardedAd() {
    engine::FallbackAds::Load(ADS_IDS.REWARDED_VIDEO_PLACEMENT, this);
}

void AdsManager::ShowRewardedAd() {
    engine::FallbackAds::Show(ADS_IDS.REWARDED_VIDEO_PLACEMENT, this);
}

void AdsManager::OnInitializationComplete() {
    Debug::Log("Init Success");
    LoadNonRewardedAd();
    LoadRewardedAd();
}

void AdsManager::OnInitializationFailed(engine::FallbackInitializationError error,
                                        const std::string& message) {
    Debug::Log(std::string("Init Failed: [") + engine::ToString(error) + "]: " + message);
}

void AdsManager::OnVideoAdLoaded(const std::string& placementId) {
    Debug::Log("Load Success: " + placementId);
}

void AdsManager::OnVideoAdFailedToLoad(const std::string& placementId,
                                       engine::FallbackLoadError error,
                                       const std::string& message) {
    Debug::Log(std::string("Load Failed: [") + engine::ToString(error) + ":" + placementId + "] " +
               message);
}

void AdsManager::OnVideoAdShowFailure(const std::string& placementId,
                                      engine::FallbackShowError error, const std::string& message) {
    // The pending reward stays: only a completed show of the rewarded placement grants it.
    Debug::Log(std::string("OnVideoAdShowFailure: [") + engine::ToString(error) + "]: " + message);
    // The interstitial and rewarded shows may have put the loading panel up, so a failed show
    // restarts the timer as a completed one does.
    RestartTimer();
}

void AdsManager::OnVideoAdShowStart(const std::string& placementId) {
    Debug::Log("OnVideoAdShowStart: " + placementId);
}

void AdsManager::OnVideoAdShowClick(const std::string& placementId) {
    Debug::Log("OnVideoAdShowClick: " + placementId);
}

void AdsManager::OnVideoAdShowComplete(const std::string& placementId,
                                       engine::ShowCompletionState showCompletionState) {
    // Built before the reward callback, which can run game code.
    const std::string line = std::string("OnVideoAdShowComplete: [") +
                             engine::ToString(showCompletionState) + "]: " + placementId;
    if (placementId == ADS_IDS.REWARDED_VIDEO_PLACEMENT) {
        // Intended: the fallback placement pays in every completion state, skipped included.
        RunPendingReward();
        LoadRewardedAd();
    } else if (placementId == ADS_IDS.VIDEO_PLACEMENT) {
        LoadNonRewardedAd();
    } else {
        // An unknown placement is logged and nothing more: no reward, no reload, and the timer is
        // left as it is.
        Debug::Log(line);
        return;
    }
    RestartTimer();
    Debug::Log(line);
}
