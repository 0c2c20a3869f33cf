#pragma once
#include "AdsData/OwnedAction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdsManager;

/// The pre-interstitial overlay: up at once, an interstitial 2 s of game time later, the
/// overlay's end and the caller's follow-up 2 s after that. At time scale 0 the chain waits.
class LoadingAds : public engine::Behaviour {
  public:
    engine::Ref<AdsManager> handler;
    /// The follow-up of the current request; written by AdsManager::ShowInt, never cleared.
    static OwnedAction& Notify();
    bool MediumBanner = false;  ///< the medium rectangle is up while the overlay is
    bool IsTimeScaled = false;  ///< true: the overlay ends at once; false: 0.1 s later

    /// Brings the overlay up. When its follow-up has already run and it only waits to hide,
    /// the chain starts over, so this request's follow-up runs too.
    void Begin();

    void OnEnable() override;
    void ShowInt();
    void ShowNextScreen();
    void DisableLoading();

  private:
    void StartChain();
    bool followUpRan_ = false;  ///< the current chain ran its follow-up and waits to hide
};
