#pragma once

/// The ads-removed flag in the preferences store. It is read at every test, so a flag written
/// during the run takes effect at the next request. It stops banners, interstitials and
/// app-open ads; rewarded formats stay available.
class AdPurchaseStatus {
  public:
    static constexpr const char* RemoveAds =
        "RemoveAds";  ///< int: 0 or absent shows ads, 1 removes them

    static bool isAdsAvailable();
    static void SetAdsStatus(int value);
};
