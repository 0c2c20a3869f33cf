/*
 * Loads, shows and pays out two primary formats, rewarded and rewarded interstitial, through
 * parallel sets of methods. A show stores the caller's callback in notifyReward, then opens the
 * held ad or, failing that, the rewarded fallback placement. A granted reward ends in
 * RunPendingReward, which empties the slot before running the callback. Both formats share that
 * one slot, so a request through one also replaces a callback left by the other. Closing an ad
 * restarts the timer and loads the next.
 */
#include <cmath>

#include "AdsData/AdsManager.h"
#include "engine/core/Debug.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/RewardedInterstitialAd.h"

using engine::Debug;
using engine::RewardedAd;
using engine::RewardedInterstitialAd;

namespace {
/// Whole amounts as whole numbers ("10", not "10.000000").
std::string AmountText(double amount) {
    // 10.0 gives "10" and 2.5 gives "2.500000". The 1e15 bound keeps the cast to long long within
    // range; NaN, infinities and larger amounts go to the plain conversion below.
    if (std::isfinite(amount) && amount == std::floor(amount) && std::fabs(amount) < 1e15)
        return std::to_string(static_cast<long long>(amount));
    return std::to_string(amount);
}

std::string PaidText(const engine::AdValue& value) {
    return std::to_string(value.value) + " " + value.currencyCode;
}
}  // namespace

void AdsManager::LogRewarded(const std::string& line) const {
    // Routine messages depend on LoggingEnabled; load and show failures go to Debug::LogError
    // directly and appear either way.
    if (LoggingEnabled) Debug::Log(line);
}

void AdsManager::RunPendingReward() {
    // Taken out before it runs: a callback that asks for the next reward keeps that request.
    const RewardAfterAd reward = std::move(notifyReward());
    // A moved-from std::function is left in an unspecified state, so the reset is what makes the
    // slot empty. A second grant for the same show then finds nothing to run.
    notifyReward().reset();
    reward.Run("AdsManager: the reward callback");
}

void AdsManager::LoadRAD() {
    // Initialization is the one gate here; unlike the interstitial load, AdPurchaseStatus is not
    // consulted.
    if (!isAdsManagerInitialized) return;
    // A held ad is given up even if it could still be shown, so until the new load succeeds
    // ShowRAD uses the fallback.
    if (_RAD) DestroyRAD();
    LogRewarded("QZ>> Loading rewarded ad.");
    RewardedAd::Load(ADS_IDS.RAD_ID, engine::AdRequest{},
                     [self = engine::Ref<AdsManager>(this)](std::shared_ptr<RewardedAd> ad,
                                                            std::optional<engine::AdError> error) {
                         if (!self) return;
                         if (error) {
                             Debug::LogError("QZ>> Rewarded ad failed to load an ad with error : " +
                                             error->ToString());
                             return;
                         }
                         // Neither an ad nor an error: the response log below dereferences the
                         // pointer, so the case has to end here.
                         if (!ad) {
                             Debug::LogError(
                                 "QZ>> Unexpected error: Rewarded load event fired with null ad "
                                 "and null error.");
                             return;
                         }
                         self->LogRewarded("QZ>> Rewarded ad loaded with response : " +
                                           ad->GetResponseInfo().ToString());
                         self->_RAD = ad;
                         self->RADEventHandlers(ad);
                     });
}

void AdsManager::LoadRIAD() {
    if (!isAdsManagerInitialized) return;
    if (_RIAD) DestroyRIAD();
    LogRewarded("QZ>> Loading rewarded interstitial ad.");
    RewardedInterstitialAd::Load(
        ADS_IDS.IRAD_ID, engine::AdRequest{},
        [self = engine::Ref<AdsManager>(this)](std::shared_ptr<RewardedInterstitialAd> ad,
                                               std::optional<engine::AdError> error) {
            if (!self) return;
            if (error) {
                Debug::LogError("Rewarded interstitial ad failed to load an ad with error : " +
                                error->ToString());
                return;
            }
            if (!ad) {
                Debug::LogError(
                    "Unexpected error: Rewarded interstitial load event fired with null ad and "
                    "null error.");
                return;
            }
            self->LogRewarded("QZ>> Rewarded interstitial ad loaded with response : " +
                              ad->GetResponseInfo().ToString());
            self->_RIAD = ad;
            self->RIADEventHandlers(ad);
        });
}

void AdsManager::DestroyRAD() {
    // With nothing held the timer is not restarted either.
    if (!_RAD) return;
    LogRewarded("QZ>> Destroying rewarded ad.");
    _RAD->Destroy();
    RestartTimer();
    _RAD.reset();
}

void AdsManager::DestroyRIAD() {
    if (!_RIAD) return;
    LogRewarded("QZ>> Destroying rewarded interstitial ad.");
    _RIAD->Destroy();
    RestartTimer();
    _RIAD.reset();
}

void AdsManager::RADEventHandlers(const std::shared_ptr<RewardedAd>& ad) {
    if (!ad) {
        Debug::LogError("AdsManager::RADEventHandlers: no rewarded ad; nothing subscribed");
        return;
    }
    ad->onAdPaid.AddListener(this, [this](engine::AdValue value) {
        LogRewarded("QZ>> Rewarded ad paid " + PaidText(value) + ".");
    });
    ad->onAdImpressionRecorded.AddListener(
        this, [this] { LogRewarded("QZ>> Rewarded ad recorded an impression."); });
    ad->onAdClicked.AddListener(this, [this] { LogRewarded("QZ>> Rewarded ad was clicked."); });
    ad->onAdFullScreenContentOpened.AddListener(
        this, [this] { LogRewarded("QZ>> Rewarded ad full screen content opened."); });
    // Closing does not pay: the reward comes through the callback given to Show. LoadRAD destroys
    // the ad still held before it requests the next one.
    ad->onAdFullScreenContentClosed.AddListener(this, [this] {
        LogRewarded("QZ>> Rewarded ad full screen content closed.");
        RestartTimer();
        LoadRAD();
    });
    ad->onAdFullScreenContentFailed.AddListener(this, [this](engine::AdError error) {
        RestartTimer();
        Debug::LogError("QZ>> Rewarded ad failed to open full screen content with error : " +
                        error.ToString());
    });
}

void AdsManager::RIADEventHandlers(const std::shared_ptr<RewardedInterstitialAd>& ad) {
    if (!ad) {
        Debug::LogError(
            "AdsManager::RIADEventHandlers: no rewarded interstitial; nothing subscribed");
        return;
    }
    ad->onAdPaid.AddListener(this, [this](engine::AdValue value) {
        LogRewarded("QZ>> Rewarded interstitial ad paid " + PaidText(value) + ".");
    });
    ad->onAdImpressionRecorded.AddListener(
        this, [this] { LogRewarded("QZ>> Rewarded interstitial ad recorded an impression."); });
    ad->onAdClicked.AddListener(
        this, [this] { LogRewarded("QZ>> Rewarded interstitial ad was clicked."); });
    ad->onAdFullScreenContentOpened.AddListener(
        this, [this] { LogRewarded("QZ>> Rewarded interstitial ad full screen content opened."); });
    ad->onAdFullScreenContentClosed.AddListener(this, [this] {
        LogRewarded("QZ>> Rewarded interstitial ad full screen content closed.");
        RestartTimer();
        LoadRIAD();
    });
    // A failed show still restarts the timer, since ShowRIAD put the loading panel up first. The
    // pending callback is left in its slot.
    ad->onAdFullScreenContentFailed.AddListener(this, [this](engine::AdError error) {
        RestartTimer();
        Debug::LogError(
            "QZ>> Rewarded interstitial ad failed to open full screen content with error : " +
            error.ToString());
    });
}

void AdsManager::ShowRAD(RewardAfterAd rewardAfterAd) {
    // Intended: a request replaces the pending callback; the earlier one never runs.
    notifyReward() = std::move(rewardAfterAd);
    if (_RAD && _RAD->CanShowAd()) {
        LogRewarded("QZ>> Showing rewarded ad.");
        SetAdShowing();
        ShowLoadingPanel();
        // The grant arrives through this callback, possibly after the manager is gone, so the
        // manager is held by Ref and checked first.
        _RAD->Show([self = engine::Ref<AdsManager>(this)](engine::Reward reward) {
            if (!self) return;
            self->LogRewarded("QZ>> Rewarded ad granted a reward: " + AmountText(reward.amount) +
                              " " + reward.type);
            self->RunPendingReward();
        });
        return;
    }
    // No primary ad to show: the fallback pays the same callback, through OnVideoAdShowComplete
    // when its placement finishes.
    ShowLoadingPanel();
    ShowRewardedAd();
}

void AdsManager::ShowRIAD(RewardAfterAd _RewardafterAd) {
    notifyReward() = std::move(_RewardafterAd);
    if (_RIAD && _RIAD->CanShowAd()) {
        SetAdShowing();
        ShowLoadingPanel();
        _RIAD->Show([self = engine::Ref<AdsManager>(this)](engine::Reward reward) {
            if (!self) return;
            self->LogRewarded("QZ>> Rewarded interstitial ad rewarded : " +
                              AmountText(reward.amount));
            self->RunPendingReward();
        });
        return;
    }
    ShowLoadingPanel();
    ShowRewardedAd();
}

void AdsManager::ShowRad() {
    // The empty action replaces any callback still pending, so a grant runs nothing. That is
    // harmless: Invoke returns Empty.
    ShowRAD(RewardAfterAd());
}

void AdsManager::showIRAD() {
    ShowRIAD(RewardAfterAd());
}

void AdsManager::ShowBothRADs(RewardAfterAd r) {
    // Before initialization r is dropped and a callback already pending stays.
    if (!isAdsManagerInitialized) return;
    // Alternates the two formats: with a at 1, this call shows the rewarded interstitial and sets
    // 0, and the next shows the rewarded ad and sets 1. The switch comes before the show and does
    // not depend on whether the ad was ready. With any other value nothing is shown and r is
    // dropped.
    if (a == 1) {
        a = 0;
        ShowRIAD(std::move(r));
    } else if (a == 0) {
        a = 1;
        ShowRAD(std::move(r));
    }
}

// Speaks for the primary ad alone: when this is false, ShowRAD still tries the fallback placement.
bool AdsManager::IsRewardedAdReady() const {
    return _RAD && _RAD->CanShowAd();
}

bool AdsManager::IsRewardedInterstitialAdReady() const {
    return _RIAD && _RIAD->CanShowAd();
}

void AdsManager::TrunOFFTOast() {
    if (rAdNotAvailableToast) rAdNotAvailableToast->SetActive(false);
}
