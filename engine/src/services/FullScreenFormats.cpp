/*
 * Gives four ad formats their typed Load functions. Each passes LoadFormat a factory that builds
 * its own class and a callback adapted by Typed, and LoadFormat does the rest. Factory and
 * callback must agree on the class, because the downcast between them is unchecked.
 */
#include <memory>
#include <string>
#include <utility>

#include "engine/services/AppOpenAd.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/RewardedInterstitialAd.h"

namespace engine {

namespace {
/// Hands the format's own callback the ad as its own type.
template <class Ad>
auto Typed(std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> callback) {
    return [callback = std::move(callback)](std::shared_ptr<FullScreenAd> ad,
                                            std::optional<AdError> error) {
        // The static cast relies on the factory in the same Load having built an Ad. A null ad
        // stays null, which is how a load without an ad arrives.
        callback(std::static_pointer_cast<Ad>(std::move(ad)), std::move(error));
    };
}
}  // namespace

// An empty callback is passed on as nullptr. Wrapped by Typed it would become a non-empty
// function, LoadFormat would not reject it, and delivering the result would throw
// std::bad_function_call.
void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    LoadFormat(
        AdFormat::Interstitial, "InterstitialAd::Load", adUnitId,
        [](AdFormat f, std::string unit, ResponseInfo info) {
            return std::shared_ptr<FullScreenAd>(
                new InterstitialAd(f, std::move(unit), std::move(info)));
        },
        callback ? Delivered(Typed(std::move(callback))) : nullptr);
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    LoadFormat(
        AdFormat::Rewarded, "RewardedAd::Load", adUnitId,
        [](AdFormat f, std::string unit, ResponseInfo info) {
            return std::shared_ptr<FullScreenAd>(
                new RewardedAd(f, std::move(unit), std::move(info)));
        },
        callback ? Delivered(Typed(std::move(callback))) : nullptr);
}

void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest&,
                                  LoadCallback callback) {
    LoadFormat(
        AdFormat::RewardedInterstitial, "RewardedInterstitialAd::Load", adUnitId,
        [](AdFormat f, std::string unit, ResponseInfo info) {
            return std::shared_ptr<FullScreenAd>(
                new RewardedInterstitialAd(f, std::move(unit), std::move(info)));
        },
        callback ? Delivered(Typed(std::move(callback))) : nullptr);
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    LoadFormat(
        AdFormat::AppOpen, "AppOpenAd::Load", adUnitId,
        [](AdFormat f, std::string unit, ResponseInfo info) {
            // The shared_ptr remembers the type it was built from, so the ad is deleted as an
            // AppOpenAd although it is held by its base.
            return std::shared_ptr<FullScreenAd>(
                new AppOpenAd(f, std::move(unit), std::move(info)));
        },
        callback ? Delivered(Typed(std::move(callback))) : nullptr);
}

}  // namespace engine
