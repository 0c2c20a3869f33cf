/*
 * Turns a payment or a watched video into a refuel or a repair. The pay methods check the coins
 * and either serve the player at once or ask for a video, handing over the method to run as its
 * reward. Both refuel paths go through Refuel, which must succeed before anything is charged,
 * reported or hidden. Repairs call the vehicle manager directly.
 */
#include "Scripts/FuelScript.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"

#include "AdsData/AdsManager.h"
#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Scripts/GameManager.h"
#include "Scripts/UIScripts/UIManager.h"
#include "_Template/Scripts/DataManager.h"

using engine::Debug;

namespace {

// Logs what the HUD was wanted for and returns null when there is none, so callers test the result
// and skip just that step.
UIManager* Hud(const char* what) {
    UIManager* hud = UIManager::Instance();
    if (!hud) Debug::LogError(std::string("FuelScript: no gameplay HUD for ") + what);
    return hud;
}

/// The profile holds the price; without a profile nothing can be paid in coins.
bool CanPay() {
    DataManager* profile = DataManager::Instance();
    if (!profile) Debug::LogError("FuelScript: no player profile to pay from");
    // Exactly 1000 coins are enough. A missing profile counts as unable to pay, which leads the
    // pay methods to the video.
    return profile && profile->Coins() >= FuelScript::kPrice;
}

}  // namespace

void FuelScript::Start() {
    if (GameManager* setUp = GameManager::Instance()) bus = setUp->playerBus;
    adsManager = engine::Object::FindObjectOfType<AdsManager>();
}

bool FuelScript::Refuel() {
    auto* tank = engine::Object::FindObjectOfType<MOTA_FuelTank>();
    // The tank is checked before anything changes, so a false result means that neither the engine
    // nor the bus was touched.
    if (!tank) {
        Debug::LogError("FuelScript: there is no fuel tank to refill");
        return false;
    }
    tank->Refill();
    if (UIManager* hud = Hud("the engine start")) hud->OnClickIgition();
    ReleaseBus();
    return true;
}

void FuelScript::ReleaseBus() {
    engine::GameObject* busObject = bus.get();
    auto* body = busObject ? busObject->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    // The stop cycle hides the driving controls while it holds the bus; it lets go itself.
    UIManager* hud = UIManager::Instance();
    engine::GameObject* controls = hud ? hud->BusControls.get() : nullptr;
    // Hidden controls mean a stop cycle is holding the bus, and unfreezing it here would let it
    // roll during boarding. Without a HUD or controls there is nothing to tell, and the bus is
    // released.
    if (controls && !controls->activeSelf()) return;
    body->SetIsKinematic(false);
}

void FuelScript::Hide() {
    gameObject()->SetActive(false);
}

// True means only that the video was asked for; the reward method runs later, through the ads
// service.
bool FuelScript::AskVideo(void (FuelScript::*reward)()) {
    UIManager* hud = Hud("a rewarded video");
    AdsManager* ads = hud ? hud->AdsObject() : nullptr;
    if (!ads) {
        Debug::LogError("FuelScript: no ads service for a rewarded video");
        return false;
    }
    ads->ShowBothRADs(AdsManager::RewardAfterAd(this, reward));
    return true;
}

void FuelScript::PayFuelTankPrice() {
    if (!CanPay()) {
        // Too few coins lead to a video instead of a refusal, and NOCash then refuels without
        // touching the coins.
        AskVideo(&FuelScript::NOCash);
        return;
    }
    // A refuel that cannot happen is not charged for.
    if (!Refuel()) return;
    if (UIManager* hud = Hud("the coins")) hud->UpdateCoins(-kPrice);
    AdsManager::Log_Analytics_Event("FuelPayedWithCoins");
    Hide();
}

void FuelScript::NOCash() {
    if (!Refuel()) return;
    if (UIManager* hud = Hud("the fuel gauge")) {
        // A fill amount of 1 shows the gauge as full, matching the tank just refilled.
        if (engine::Image* gauge = hud->FuelFillImage.get()) gauge->SetFillAmount(1.0f);
    }
    AdsManager::Log_Analytics_Event("FuelPayedWithoutCoins");
    Hide();
}

void FuelScript::AddFullWithAd() {
    // Uses the service found in Start; without one the button does nothing, and the offer stays
    // open for paying with coins.
    if (!adsManager) return;
    adsManager->ShowBothRADs(AdsManager::RewardAfterAd(this, &FuelScript::FillFuelWithVideo));
}

void FuelScript::FillFuelWithVideo() {
    if (!Refuel()) return;
    Hide();
    AdsManager::Log_Analytics_Event("FuelPayedRV");
}

void FuelScript::PayRepairWithCoins() {
    if (!CanPay()) {
        // The repair counterpart of the refuel's fallback: the reward repairs and reports under
        // its own event name, with no coins taken.
        AskVideo(&FuelScript::PayRepairWithoutCOins);
        return;
    }
    MOTA::Repair();
    if (UIManager* hud = Hud("the coins")) hud->UpdateCoins(-kPrice);
    AdsManager::Log_Analytics_Event("RepairPayedWithCoins");
    Hide();
}

void FuelScript::PayRepairWithoutCOins() {
    MOTA::Repair();
    AdsManager::Log_Analytics_Event("RepairPayedWithoutCoins");
    Hide();
}

void FuelScript::PayRepairWithads() {
    if (!adsManager) return;
    adsManager->ShowBothRADs(AdsManager::RewardAfterAd(this, &FuelScript::Repairwithad));
}

void FuelScript::Repairwithad() {
    MOTA::Repair();
    Hide();
    AdsManager::Log_Analytics_Event("RepairPayedWithRV");
}

void FuelScript::ClosePanel() {
    // Giving up takes no payment and reports no event; the offer is gone before the failure panel
    // appears.
    Hide();
    if (UIManager* hud = Hud("the failure panel")) hud->ShowFailurePanel();
}
