/*
 * Draws placeholder ads and full-screen content through a UiBatcher, in screen pixels with the
 * origin at the lower left and y pointing up. AddServicesOverlay adds the banners first and the
 * full-screen panel over them, taking its places from BannerRect and FullScreenCloseButton. Both
 * are pure functions of the screen size, so another caller with the same size gets the same
 * rectangles.
 */
#include "engine/host/ServicesOverlay.h"

#include <algorithm>

#include "engine/host/UiBatcher.h"

namespace engine {

namespace {

constexpr float kCloseSide = 56.0f;    ///< px
constexpr float kCloseMargin = 16.0f;  ///< px from the screen's edges

constexpr Color kPanel{0.06f, 0.07f, 0.1f, 0.94f};
constexpr Color kBanner{0.93f, 0.93f, 0.9f, 1.0f};
constexpr Color kBannerText{0.15f, 0.15f, 0.15f, 1.0f};
constexpr Color kCloseButton{0.85f, 0.85f, 0.85f, 1.0f};
constexpr Color kCloseMark{0.1f, 0.1f, 0.1f, 1.0f};

}  // namespace

// Upper right corner: a 1280 by 720 screen puts the button's lower left at (1208, 648).
Rect FullScreenCloseButton(Vector2 screen) {
    return {screen.x - kCloseMargin - kCloseSide, screen.y - kCloseMargin - kCloseSide, kCloseSide,
            kCloseSide};
}

// Sizes are raised to at least 1 px, then cut to the screen. A 320 by 50 banner at Top of a 1280
// by 720 screen lands at (480, 670); one wider than the screen fills its width, and left, centre
// and right coincide at 0.
Rect BannerRect(const BannerPresentation& banner, Vector2 screen) {
    const float w = std::min(static_cast<float>(std::max(banner.size.width, 1)), screen.x);
    const float h = std::min(static_cast<float>(std::max(banner.size.height, 1)), screen.y);
    const float left = 0.0f, centreX = (screen.x - w) * 0.5f, right = screen.x - w;
    const float bottom = 0.0f, centreY = (screen.y - h) * 0.5f, top = screen.y - h;
    switch (banner.position) {
        case AdPosition::Top:
            return {centreX, top, w, h};
        case AdPosition::Bottom:
            return {centreX, bottom, w, h};
        case AdPosition::TopLeft:
            return {left, top, w, h};
        case AdPosition::TopRight:
            return {right, top, w, h};
        case AdPosition::BottomLeft:
            return {left, bottom, w, h};
        case AdPosition::BottomRight:
            return {right, bottom, w, h};
        case AdPosition::Center:
            break;
    }
    return {centreX, centreY, w, h};
}

// Matching is exact and case-sensitive. The returned views point to string literals, so they stay
// valid for the whole run.
std::string_view FullScreenTitle(std::string_view format) {
    if (format == "interstitial") return "Interstitial ad";
    if (format == "rewarded") return "Rewarded ad";
    if (format == "rewardedInterstitial") return "Rewarded interstitial ad";
    if (format == "appOpen") return "App open ad";
    if (format == "fallback") return "House ad";
    if (format == "consent") return "Consent form";
    return "Full-screen content";
}

void AddServicesOverlay(UiBatcher& batcher, const FullScreenPresentation* content,
                        std::span<const BannerPresentation> banners, Vector2 screen) {
    for (const BannerPresentation& banner : banners) {
        const Rect at = BannerRect(banner, screen);
        // Text shrinks on low banners: 50 px high gives 16, 20 px high gives 8.
        const float size = std::min(16.0f, at.height * 0.4f);
        batcher.AddRect(at, kBanner);
        batcher.AddText("Ad", {at.x + 6.0f, at.y, at.width - 12.0f, at.height}, size,
                        TextAnchor::UpperLeft, kBannerText);
        batcher.AddText(banner.adUnitId, at, size, TextAnchor::MiddleCenter, kBannerText);
    }
    // Null content means no full-screen item is up, and the banners stay uncovered.
    if (!content) return;
    batcher.AddRect({0, 0, screen.x, screen.y}, kPanel);
    // The title stands on the bottom of this box and the unit name hangs from the top of the next,
    // so the two meet around the screen's middle with 8 px between the boxes.
    const Rect middle{0, screen.y * 0.5f, screen.x, screen.y * 0.2f};
    batcher.AddText(FullScreenTitle(content->format), middle, 44.0f, TextAnchor::LowerCenter,
                    Color::white());
    const Rect below{0, screen.y * 0.5f - 48.0f, screen.x, 40.0f};
    batcher.AddText(content->unit, below, 20.0f, TextAnchor::UpperCenter,
                    Color(0.7f, 0.7f, 0.75f, 1.0f));
    const Rect close = FullScreenCloseButton(screen);
    batcher.AddRect(close, kCloseButton);
    batcher.AddText("\xC3\x97", close, 40.0f, TextAnchor::MiddleCenter, kCloseMark);
}

}  // namespace engine
