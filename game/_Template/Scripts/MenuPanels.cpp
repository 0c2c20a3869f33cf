/*
 * Small helpers shared by the menu classes for switching canvases, gating ads and checking table
 * indexes.
 */
#include "_Template/Scripts/MenuPanels.h"

#include <string>

#include "AdsData/AdPurchaseStatus.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

void ShowPanel(engine::Canvas* canvas) {
    if (!canvas) return;
    canvas->gameObject()->SetActive(true);
    canvas->SetEnabled(true);
}

void HidePanel(engine::Canvas* canvas) {
    if (!canvas) return;
    canvas->gameObject()->SetActive(false);
    canvas->SetEnabled(false);
}

bool NetworkReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

bool AdsMayBeShown(const AdsManager* ads) {
    // The null test comes first, so the other two checks run only when there is an ads manager.
    return ads && AdPurchaseStatus::isAdsAvailable() && NetworkReachable();
}

// Index 5 in a table of 3 gives 0, and any index in an empty table gives -1, so callers must rule
// out an empty table or test for a negative result.
int CheckedIndex(int index, int size, const char* what) {
    if (index >= 0 && index < size) return index;
    engine::Debug::LogError(std::string(what) + ": index " + std::to_string(index) +
                            " is outside the " + std::to_string(size) + " entries" +
                            (size > 0 ? "; 0 is used" : ""));
    return size > 0 ? 0 : -1;
}
