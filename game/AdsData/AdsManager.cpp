/*
 * Drives the ads service from wake-up to the first ad loads as a chain of callbacks. Awake picks
 * the identifiers and starts the dependency check; with analytics available the chain goes on
 * through remote defaults, a fetch and its activation, otherwise it goes straight to InitAds. Both
 * ways meet there, and its callback calls LoadAd for ready adapters. The analytics flag and the
 * pending follow-up actions live in AdsRunState, not in this object. Smaller operations handle the
 * loading panel and the app-open controller.
 */
#include "AdsData/AdsManager.h"

#include <map>

#include "AdsData/AdPurchaseStatus.h"
#include "AdsData/AdsRunState.h"
#include "AdsData/AppOpenAdController.h"
#include "AdsData/CustomTimer.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/AdNetwork.h"

using engine::Debug;
using engine::RemoteConfig;

bool AdsManager::isAnalyticsReady() {
    return AdsRunState::Current().isAnalyticsReady;
}
AdsManager::RewardAfterAd& AdsManager::notifyReward() {
    // Handed out by reference, so assigning through it replaces the pending action held in the run
    // state.
    return AdsRunState::Current().notifyReward;
}
AdsManager::FuncAfterInterstitial& AdsManager::notifyInterstitial() {
    return AdsRunState::Current().notifyInterstitial;
}

// The record is copied into ADS_IDS before InitServices, because the later steps of the chain and
// Start read their identifiers from there. With test ads on, the engine's log setting is left as
// it was.
void AdsManager::Awake() {
    if (EnableTestAds) {
        ADS_IDS = ADS_TEST_IDS;
    } else {
        ADS_IDS = ADS_ACTUAL_IDS;
        // Live builds: the whole engine log follows the service's setting for the rest of the run.
        Debug::SetLogEnabled(LoggingEnabled);
    }
    InitServices();
    DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
    engine::SceneManager::activeSceneChanged().Add(this, &AdsManager::CallOnSceneChange);
    engine::FallbackAds::Initialize(ADS_IDS.GAME_ID, EnableTestAds, this);
}

// Resetting the scale keeps a pause from carrying over: a scene left at time scale 0 is followed
// by one running at 1. The loading panel is hidden a second later.
void AdsManager::CallOnSceneChange(engine::Scene*, engine::Scene*) {
    engine::Time::SetTimeScale(1.0f);
    Invoke(&AdsManager::TurnOffLoading, 1.0f);
}

void AdsManager::InitServices() {
    // The answer may arrive after this object is gone, so the callback holds a Ref and tests it
    // before touching any member. The other callbacks that use the object do the same.
    engine::Analytics::CheckAndFixDependenciesAsync(
        [self = engine::Ref<AdsManager>(this)](engine::DependencyStatus status) {
            if (!self) return;
            self->dependencyStatus = status;
            if (status == engine::DependencyStatus::Available) {
                self->InitializeRemoteConfig();
                return;
            }
            // Analytics stays off for the run; ads start with every switch on.
            self->AdsController = true;
            self->LeftBannerController = true;
            self->RightBannerController = true;
            self->InitAds();
        });
}

void AdsManager::InitializeRemoteConfig() {
    // Only the all-ads key has a default; the banner keys read false until a fetch brings them.
    RemoteConfig::SetDefaultsAsync({{AdsSwitch, true}}, [] {
        Debug::Log("RemoteConfig configured and ready!");
        AdsRunState::Current().isAnalyticsReady = true;
    });
    // The fetch starts without waiting for the defaults callback above, so neither callback may
    // rely on the other having run. That one needs no Ref because it writes to the run state
    // alone.
    FetchDataAsync();
}

void AdsManager::FetchDataAsync() {
    Debug::Log("Fetching data...");
    RemoteConfig::FetchAsync(engine::TimeSpan{0}, [self = engine::Ref<AdsManager>(this)](
                                                      const engine::ServiceTask& task) {
        if (self) self->FetchComplete(task);
    });
}

// The task's state only selects a log line; the path taken depends on lastFetchStatus. Every path
// leads to InitAds, so ads start even when the fetch fails. For example, a throttled fetch logs
// its end time, leaves the switch, sets AdsController to true and starts the ads, while both
// banner switches keep the values they had.
void AdsManager::FetchComplete(const engine::ServiceTask& fetchTask) {
    if (fetchTask.IsCanceled()) {
        Debug::Log("Fetch canceled.");
    } else if (fetchTask.IsFaulted()) {
        Debug::Log("Fetch encountered an error.");
    } else if (fetchTask.IsCompleted()) {
        Debug::Log("Fetch completed successfully!");
    }
    const engine::ConfigInfo info = RemoteConfig::info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success:
            // The switches are read inside the activation callback, after the fetched values have
            // been put in force, and InitAds follows them so that the first loads see the final
            // settings. The callback's bool is ignored, so the switches are read whatever it says.
            RemoteConfig::ActivateAsync([self = engine::Ref<AdsManager>(this)](bool) {
                if (!self) return;
                Debug::Log("Remote data loaded and ready (last fetch time " +
                           RemoteConfig::info().fetchTime.ToString() + ").");
                self->AdsController = RemoteConfig::GetValue(self->AdsSwitch).booleanValue();
                self->LeftBannerController =
                    RemoteConfig::GetValue(self->leftbannerSwitch).booleanValue();
                self->RightBannerController =
                    RemoteConfig::GetValue(self->rightbannerSwitch).booleanValue();
                self->InitAds();
            });
            // Leaves the function, not just the switch; a break would reach the lines below, force
            // AdsController to true and call InitAds a second time.
            return;
        case engine::LastFetchStatus::Pending:
            Debug::Log("Latest Fetch call still pending.");
            break;
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
                Debug::Log("Fetch throttled until " + info.throttledEndTime.ToString());
            } else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error) {
                Debug::Log("Fetch failed for unknown reason");
            }
            break;
    }
    AdsController = true;
    InitAds();
}

void AdsManager::InitAds() {
    // Set before Initialize so that ad events already arrive on the main thread, where the rest of
    // this class expects to run.
    engine::AdNetwork::SetRaiseAdEventsOnMainThread(true);
    engine::AdNetwork::Initialize(
        [self = engine::Ref<AdsManager>(this)](const engine::InitializationStatus& status) {
            if (!self) return;
            for (const engine::AdapterStatus& adapter : status.adapterStatuses) {
                // An adapter that is not ready is skipped without stopping the loop, so one ready
                // adapter among several is enough to reach LoadAd.
                if (adapter.initializationState != engine::AdapterState::Ready) {
                    Debug::Log("Adapter: " + adapter.name + " not ready.");
                    continue;
                }
                self->LoadAd();
                Debug::Log("Adapter: " + adapter.name + " is initialized.");
            }
        });
}

// The flag is set first because LoadAd_BannerMedium returns early while it is false. Once ads are
// removed, the banner, interstitial and app-open loads are skipped, but the two rewarded loads sit
// outside the test and still run.
void AdsManager::LoadAd() {
    isAdsManagerInitialized = true;
    if (AdPurchaseStatus::isAdsAvailable()) {
        LoadAd_BannerMedium();
        LoadInterstitialAd();
        if (AppOpenAdController* appOpen = AppOpenAdController::Instance.get()) {
            // The identifier has to be in place before the load call that follows it.
            appOpen->_adUnitId = ADS_IDS.APPOPEN_ID;
            appOpen->LoadAppOpenAd();
        } else {
            Debug::LogError("AdsManager: no AppOpenAdController; the app-open ad is not loaded");
        }
    }
    LoadRAD();
    LoadRIAD();
}

void AdsManager::Log_Analytics_Event(const std::string& s) {
    if (isAnalyticsReady()) engine::Analytics::LogEvent(s);
}

void AdsManager::EnableAutoFetch() {
    Debug::Log("Enabling auto-fetch:");
    RemoteConfig::AddOnConfigUpdateListener(
        this, [self = engine::Ref<AdsManager>(this)](const engine::ConfigUpdateEventArgs& args) {
            if (self) self->ConfigUpdateListenerEventHandler(args);
        });
}

void AdsManager::ConfigUpdateListenerEventHandler(const engine::ConfigUpdateEventArgs& args) {
    if (args.error) {
        Debug::Log("Error occurred while listening: " + *args.error);
        return;
    }
    std::string keys;
    // The separator is added only once something has been written, so the keys "a" and "b" give
    // "a, b" and an empty list gives an empty string.
    for (const std::string& key : args.updatedKeys) keys += (keys.empty() ? "" : ", ") + key;
    Debug::Log("Auto-fetch has received a new config. Updated keys: " + keys);
    // The switches were settled before the ads started; a later value is only activated.
    RemoteConfig::ActivateAsync([](bool) {
        Debug::Log("Remote data loaded and ready (last fetch time " +
                   RemoteConfig::info().fetchTime.ToString() + ").");
    });
}

void AdsManager::TurnOffLoading() {
    if (LoadingPanel) LoadingPanel->SetActive(false);
}

void AdsManager::ShowAdIfReady() {
    if (AppOpenAdController* appOpen = AppOpenAdController::Instance.get()) {
        appOpen->ShowAppOpenAd();
    } else {
        Debug::LogError("AdsManager: no AppOpenAdController; no app-open ad is shown");
    }
}

// Rearms the shared timer from zero, even when it is part-way through a run. The action is tied to
// this object through OwnedAction, so it is skipped once the object is gone.
void AdsManager::RestartTimer() {
    CustomTimer* oneShot = timer.get();
    if (!oneShot) {
        Debug::LogError("AdsManager: no CustomTimer; the loading panel is not hidden");
        return;
    }
    oneShot->customAction = OwnedAction(this, &AdsManager::TurnOffLoading);
    oneShot->isRunning = true;
    oneShot->elapsedTime = 0.0f;
}

void AdsManager::ShowLoadingPanel() {
    if (LoadingPanel) LoadingPanel->SetActive(true);
}

void AdsManager::SetAdShowing() {
    if (AppOpenAdController* appOpen = AppOpenAdController::Instance.get()) {
        appOpen->AdShowing = true;
    } else {
        Debug::LogError("AdsManager: no AppOpenAdController; AdShowing is not set");
    }
}
