/*
 * Keeps the ads-removed flag as an int; any nonzero value counts as removed.
 */
#include "AdsData/AdPurchaseStatus.h"

#include "engine/data/Preferences.h"

bool AdPurchaseStatus::isAdsAvailable() {
    return engine::Preferences::GetInt(RemoveAds, 0) == 0;
}

void AdPurchaseStatus::SetAdsStatus(int value) {
    engine::Preferences::SetInt(RemoveAds, value);
}
