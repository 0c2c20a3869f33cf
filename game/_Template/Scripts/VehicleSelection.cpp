/*
 * Runs the garage by showing one bus at a time, animating its stat bars and unlocking buses for
 * coins or watched videos. `vehicleIndex` ties the methods together: it picks the bus, its price
 * and its unlock flag, so code that needs another bus's flag moves the index there and puts it
 * back. Start fetches the navigator and the profile that the later calls rely on. Coins are spent
 * through the navigator, while unlock flags and the video count are stored in the profile.
 */
#include "_Template/Scripts/VehicleSelection.h"

#include "_Template/Scripts/LevelSelectionManager.h"
#include "_Template/Scripts/MenuPanels.h"
#include "_Template/Scripts/MessageTyping.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using engine::Debug;

engine::Ref<VehicleSelection> VehicleSelection::Instance;

namespace {
MessageTyping* Popup() {
    MessageTyping* popup = MessageTyping::Instance.get();
    if (!popup) Debug::LogError("VehicleSelection: no MessageTyping in the scene");
    return popup;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void VehicleSelection::Awake() {
    Instance = this;
}

void VehicleSelection::Start() {
    uiPanelManager = UiPanelManager::Instance ? UiPanelManager::Instance.get()
                                              : FindObjectOfType<UiPanelManager>();
    dataManager = DataManager::Instance();
    DataManager* profile = dataManager.get();
    if (!profile) {
        Debug::LogError("VehicleSelection: no DataManager; the garage shows bus 0");
        return;
    }
    // A negative result from the check becomes 0, so browsing starts from a usable index even when
    // the stored selection does not fit the list.
    vehicleIndex =
        std::max(0, CheckedIndex(profile->SelectedCar(), Count(), "VehicleSelection.cars"));
    // The flag written belongs to the bus at `vehicleIndex`, so the index has to be set first.
    // This keeps the starting bus unlocked.
    profile->SetUnlockedCar(1);
}

// Without a profile every bus counts as locked, and only a flag of exactly 1 counts as unlocked.
bool VehicleSelection::IsUnlocked() const {
    const DataManager* profile = dataManager.get();
    return profile && profile->UnlockedCar() == 1;
}

// IsUnlocked takes no index, so the loop walks `vehicleIndex` over the list and restores it from
// `cacheIndex`. An empty list gives true.
bool VehicleSelection::AllUnlocked() {
    cacheIndex = vehicleIndex;
    bool all = true;
    for (int k = 0; k < Count(); ++k) {
        vehicleIndex = k;
        all = all && IsUnlocked();
    }
    vehicleIndex = cacheIndex;
    return all;
}

// Sets the bars for bus 0 and the step between neighbours from the number of buses. With 5 buses b
// is 0.2, so engine starts at 0.2, controls at 0.26, handling at 0.28, brake at 0.25, and each
// step adds 0.16.
void VehicleSelection::BaseValues() {
    const float b = Count() > 0 ? 1.0f / static_cast<float>(Count()) : 1.0f;
    eValue = b;
    cValue = b + 0.06f;
    hValue = b + 0.08f;
    bValue = b + 0.05f;
    addUpValue = b - 0.04f;
}

void VehicleSelection::RestartStatBars() {
    const std::pair<engine::Image*, float> bars[] = {{brake.get(), bValue},
                                                     {controls.get(), cValue},
                                                     {engine.get(), eValue},
                                                     {handling.get(), hValue}};
    for (const auto& [bar, value] : bars) {
        if (!bar) continue;
        // A tween still running from the previous bus would go on writing the fill amount, so it
        // is stopped before the bar restarts from empty.
        engine::Tweens::Kill(bar);
        bar->SetFillAmount(0.0f);
        engine::Tweens::FillAmount(bar, value, kBarSeconds);
    }
}

// Acts on the bus at `vehicleIndex`, so callers hide the old bus before changing the index and
// show the new one after.
void VehicleSelection::ShowCar(bool shown) {
    if (vehicleIndex < 0 || vehicleIndex >= Count() || !cars[vehicleIndex]) return;
    engine::GameObject* car = cars[vehicleIndex].get();
    if (shown) car->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    car->SetActive(shown);
}

void VehicleSelection::ShowButtons() {
    const bool unlocked = IsUnlocked();
    Show(buyBtn, !unlocked);
    Show(nextBtn, unlocked);
}

void VehicleSelection::ShowPrice() {
    if (IsUnlocked() || !buyPrice) return;
    const int price =
        CheckedIndex(vehicleIndex, static_cast<int>(carPrice.size()), "VehicleSelection.carPrice");
    if (price >= 0) buyPrice->SetText(std::to_string(carPrice[price]));
}

void VehicleSelection::HideOfferWhenAllUnlocked() {
    UiPanelManager* navigator = uiPanelManager.get();
    if (navigator && navigator->unlockAllVehiclesBtn && AllUnlocked())
        navigator->unlockAllVehiclesBtn->SetActive(false);
}

void VehicleSelection::OpenGarege() {
    Show(garage, true);
    ShowCar(true);
    ShowButtons();
    if (UiPanelManager* navigator = uiPanelManager.get()) navigator->OpenUiNextPanel(3);
    BaseValues();
    RestartStatBars();
    Show(vehiclesPanel, true);
    HideOfferWhenAllUnlocked();
}

void VehicleSelection::NextVehicle() {
    // With no buses the index would have nothing valid to wrap to.
    if (Count() == 0) return;
    ShowCar(false);
    ++vehicleIndex;
    eValue += addUpValue;
    bValue += addUpValue;
    hValue += addUpValue;
    cValue += addUpValue;
    // Past the last bus the stepped values are discarded and bus 0 gets its base values again.
    if (vehicleIndex >= Count()) {
        vehicleIndex = 0;
        BaseValues();
    }
    ShowCar(true);
    ShowButtons();
    ShowPrice();
    RestartStatBars();
}

// Steps back by the amount NextVehicle adds. Here the empty-list check also protects the division
// by Count() below.
void VehicleSelection::PreviousVehicle() {
    if (Count() == 0) return;
    ShowCar(false);
    --vehicleIndex;
    eValue -= addUpValue;
    bValue -= addUpValue;
    hValue -= addUpValue;
    cValue -= addUpValue;
    if (vehicleIndex < 0) {
        vehicleIndex = Count() - 1;
        const float b = 1.0f / static_cast<float>(Count());
        // Wrapping to the last bus sets the bars directly. With 5 buses b is 0.2, so engine gets
        // 0.74, controls 0.80, handling 0.82 and brake 0.79.
        eValue = 1.0f - (b + 0.06f);
        cValue = eValue + 0.06f;
        hValue = eValue + 0.08f;
        bValue = eValue + 0.05f;
    }
    ShowButtons();
    ShowPrice();
    ShowCar(true);
    RestartStatBars();
}

void VehicleSelection::BuyCurrentVehicle() {
    MessageTyping* popup = Popup();
    if (!popup) return;
    if (IsUnlocked()) {
        popup->StartWriting("Ops! You Have Already Unlocked This Car.");
        return;
    }
    const int price =
        CheckedIndex(vehicleIndex, static_cast<int>(carPrice.size()), "VehicleSelection.carPrice");
    const DataManager* profile = dataManager.get();
    // Having exactly the price is enough. A missing price or profile ends in the same refusal as
    // too few coins.
    if (price >= 0 && profile && profile->Coins() >= carPrice[price])
        UnlockCurrentVehicle();
    else
        popup->StartWriting("Sorry! Not Enough Coins. \n Try Later");
}

void VehicleSelection::UnlockCurrentVehicle() {
    DataManager* profile = dataManager.get();
    UiPanelManager* navigator = uiPanelManager.get();
    const int price =
        CheckedIndex(vehicleIndex, static_cast<int>(carPrice.size()), "VehicleSelection.carPrice");
    // Everything needed is checked before any coins are taken, so a failed purchase costs nothing.
    if (!profile || !navigator || price < 0) {
        Debug::LogError(
            "VehicleSelection: the bus cannot be bought without its price, profile and navigator");
        return;
    }
    navigator->RemoveCoins(carPrice[price]);
    profile->SetUnlockedCar(1);
    Show(buyBtn, false);
    Show(nextBtn, true);
    if (MessageTyping* popup = Popup())
        popup->StartWriting("Congratulations! You Have Unlocked This Car.");
    HideOfferWhenAllUnlocked();
}

void VehicleSelection::BuyAllVehicles() {
    MessageTyping* popup = Popup();
    if (!popup) return;
    if (AllUnlocked()) {
        popup->StartWriting("Ops! You Have Already Unlocked All Cars.");
        HideOfferWhenAllUnlocked();
        return;
    }
    // Records what the video is for, using the same marker UnlockAllVehiclesOnAds sets while
    // videos remain.
    popup->rewardItem = MessageTyping::kUnlockAllCars;
    if (!useRewardedVideo) return;
    const DataManager* profile = dataManager.get();
    const int watched = profile ? profile->AdsCountForUnlockVehicles() : 0;
    if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
    // With 5 videos required and 2 watched, the message asks for 3.
    popup->StartWriting("Watch " + std::to_string(noOfAdsToUnlockAll - watched) +
                        " Videos To Unlock All Cars.");
}

// Each call counts one watched video and stores the new total before deciding. With 3 required and
// 2 stored, this call reaches 3 and unlocks every bus.
void VehicleSelection::UnlockAllVehiclesOnAds() {
    DataManager* profile = dataManager.get();
    MessageTyping* popup = Popup();
    if (!profile || !popup) return;
    const int watched = profile->AdsCountForUnlockVehicles() + 1;
    profile->SetAdsCountForUnlockVehicles(watched);
    if (watched >= noOfAdsToUnlockAll) {
        cacheIndex = vehicleIndex;
        for (int k = 0; k < Count(); ++k) {
            // SetUnlockedCar writes the flag of the bus at `vehicleIndex`, so the index visits
            // each bus and returns to the one on show afterwards.
            vehicleIndex = k;
            profile->SetUnlockedCar(1);
        }
        Show(buyBtn, false);
        Show(nextBtn, true);
        vehicleIndex = cacheIndex;
        popup->StartWriting("Congratulations! You Have Unlocked All Cars.");
        if (UiPanelManager* navigator = uiPanelManager.get();
            navigator && navigator->unlockAllVehiclesBtn)
            navigator->unlockAllVehiclesBtn->SetActive(false);
        return;
    }
    popup->rewardItem = MessageTyping::kUnlockAllCars;
    if (!useRewardedVideo) return;
    if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Remaining " + std::to_string(noOfAdsToUnlockAll - watched) +
                        " Videos To Unlock All Cars.");
}

void VehicleSelection::StoreShownVehicle() {
    DataManager* profile = dataManager.get();
    // A locked bus is never stored, so the earlier selection stays in the profile.
    if (profile && IsUnlocked()) profile->SetSelectedCar(vehicleIndex);
}

void VehicleSelection::NextPanel() {
    if (!LevelSelectionManager::Instance)
        LevelSelectionManager::Instance = FindObjectOfType<LevelSelectionManager>(true);
    if (UiPanelManager* navigator = uiPanelManager.get())
        navigator->OpenUiNextPanel(navigator->LastPanel());
    Show(garage, false);
    StoreShownVehicle();
}

void VehicleSelection::BackFromGarege() {
    // The bus must be hidden before the index changes below, or the one on show would stay active.
    ShowCar(false);
    // Leaving on a locked bus returns to the stored selection, while an unlocked one stays current
    // without being stored here.
    if (!IsUnlocked() && dataManager)
        vehicleIndex =
            std::max(0, CheckedIndex(dataManager->SelectedCar(), Count(), "VehicleSelection.cars"));
    Show(garage, false);
    if (UiPanelManager* navigator = uiPanelManager.get()) navigator->BackFunctionWithAd();
}
