#pragma once
#include <span>
#include <string_view>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

class UiBatcher;

/// The close button of full-screen content on a screen of `screen` px: a square in the
/// top-right corner.
Rect FullScreenCloseButton(Vector2 screen);
/// Where a banner shows on a screen of `screen` px; one density-independent pixel is one
/// pixel on the desktop.
Rect BannerRect(const BannerPresentation& banner, Vector2 screen);
/// The title the overlay shows for a full-screen format ("Rewarded ad" for "rewarded").
std::string_view FullScreenTitle(std::string_view format);

/// Draws the simulated services over the game's UI: each banner as a labelled strip, and the
/// full-screen content, when there is some, as a panel over the whole screen naming its format
/// and unit, with its close button.
void AddServicesOverlay(UiBatcher& batcher, const FullScreenPresentation* content,
                        std::span<const BannerPresentation> banners, Vector2 screen);

}  // namespace engine
