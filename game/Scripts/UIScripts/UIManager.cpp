/*
 * Drives the gameplay HUD: mission text, ignition, coin balance, offers, and the pause and scene
 * buttons. Init picks the mission text from the selected mode and subscribes the coin text to the
 * profile, and OnDestroy ends that subscription. Coin changes go through the profile, whose event
 * brings them back to RefreshCoins. Pausing works through the global time scale, so resume, home
 * and restart each set it back to 1.
 */
#include "Scripts/UIScripts/UIManager.h"

#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"

#include "AdsData/AdsManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Scripts/GameManager.h"
#include "Scripts/ScenesInGame.h"
#include "Scripts/SelectedIndices.h"
#include "_Template/Scripts/DataManager.h"

using engine::Debug;
using engine::GameObject;
using engine::Ref;

engine::Ref<UIManager> UIManager::instance;

namespace {

/// Shows or hides an authored object of the HUD; an unauthored one is an error line.
void Show(const Ref<GameObject>& object, bool shown, const char* field) {
    if (GameObject* o = object.get()) {
        o->SetActive(shown);
        return;
    }
    Debug::LogError(std::string("UIManager: ") + field + " is not set");
}

}  // namespace

UIManager* UIManager::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<UIManager>();
    return instance.get();
}

void UIManager::Awake() {
    if (!instance) instance = this;
    adsObject = engine::Object::FindObjectOfType<AdsManager>();
}

void UIManager::Start() {
    Init();
}

void UIManager::OnDestroy() {
    // The profile outlives this HUD across scene loads, so its event must not keep a handler on a
    // destroyed object.
    if (DataManager* profile = profile_.get())
        profile->coinUpdateDelegate.Remove(this, &UIManager::RefreshCoins);
}

void UIManager::Init() {
    GameManager* setUp = GameManager::Instance();
    DataManager* profile = setUp ? setUp->dataManager.get() : nullptr;
    if (!profile) Debug::LogError("UIManager: no GameManager with a profile; bus-stop route shown");
    // A stored mode of 9 is treated as 3, and every mode but 1 gets the bus-stop text.
    const int mode = profile ? SelectedIndices::NearestMode(profile->SelectedMode()) : 0;
    if (mode == kSelectedModeCityToCity)
        Show(MissionStatement2, true, "MissionStatement2");
    else
        Show(MissionStatement, true, "MissionStatement");

    Show(Fader, false, "Fader");
    Show(CoinParticleImage, false, "CoinParticleImage");
    if (engine::Image* gauge = CapacityFillImage.get())
        gauge->SetFillAmount(0.0f);
    else
        Debug::LogError("UIManager: CapacityFillImage is not set");
    Show(IgnitionButton, true, "IgnitionButton");

    // Comparing with profile_ keeps a repeated Init from subscribing twice to the same profile.
    if (DataManager* coins = DataManager::Instance(); coins && coins != profile_.get()) {
        coins->coinUpdateDelegate.Add(this, &UIManager::RefreshCoins);
        profile_ = coins;
    }
    // Adding 0 writes the same balance back, which is enough to fill in the coin text.
    UpdateCoins(0);
}

void UIManager::OnClickIgition() {
    GameManager* setUp = GameManager::Instance();
    GameObject* bus = setUp ? setUp->playerBus.get() : nullptr;
    MOTA_CarController* car = bus ? bus->GetComponent<MOTA_CarController>() : nullptr;
    // The ignition button is hidden only once a car was found, so a failed press can be repeated.
    if (!car) {
        Debug::LogError("UIManager: no player bus with a MOTA_CarController to start");
        return;
    }
    car->SetEngine(true);
    Show(IgnitionButton, false, "IgnitionButton");
}

void UIManager::UpdateCoins(int v) {
    DataManager* profile = DataManager::Instance();
    if (!profile) {
        Debug::LogError("UIManager: no DataManager; coins unchanged");
        return;
    }
    // A long run of fares must not wrap the balance round to a debt.
    const std::int64_t sum = static_cast<std::int64_t>(profile->Coins()) + v;
    // The sum is taken in 64 bits and then clamped: 2147483600 plus 100 is stored as 2147483647. A
    // negative v lowers the balance.
    const std::int64_t low = std::numeric_limits<int>::min();
    const std::int64_t high = std::numeric_limits<int>::max();
    profile->SetCoins(static_cast<int>(sum < low ? low : (sum > high ? high : sum)));
    // SetCoins already reaches RefreshCoins through the event once Init has subscribed; this call
    // also covers the time before that.
    RefreshCoins();
}

void UIManager::RefreshCoins() {
    engine::TextBase* text = CurrencyText.get();
    DataManager* profile = DataManager::Instance();
    if (!text || !profile) return;
    text->SetText(engine::FormatNumber(static_cast<double>(profile->Coins()), "N0"));
}

void UIManager::TurnOnCoins(int v) {
    Show(CoinParticleImage, true, "CoinParticleImage");
    UpdateCoins(v);
}

void UIManager::TurnOffCoins() {
    Show(CoinParticleImage, false, "CoinParticleImage");
}

void UIManager::ShowFailurePanel() {
    Show(FailPanel, true, "FailPanel");
}

void UIManager::RepairPanel() {
    SpawnOffer(RepairCanvasTemplate, isRepairPanelSpawned, "RepairCanvasTemplate");
}

void UIManager::FuelPanel() {
    SpawnOffer(FuelCanvasTemplate, isFuelPanelSpawned, "FuelCanvasTemplate");
}

void UIManager::SpawnOffer(const std::shared_ptr<engine::Prefab>& offer, bool& spawned,
                           const char* what) {
    // The flag belongs to the caller's kind of offer, so a repair offer does not use up the fuel
    // offer.
    if (spawned) {
        ShowFailurePanel();
        return;
    }
    if (!offer) {
        // Without its offer the player could never go on: the run ends instead.
        Debug::LogError(std::string("UIManager: ") + what + " is not set; the run ends");
        ShowFailurePanel();
        return;
    }
    engine::Instantiate(offer.get());
    // Set only after the offer was made; with a missing template it stays false and each request
    // ends at the error above.
    spawned = true;
}

void UIManager::OnPressPause() {
    engine::Time::SetTimeScale(0.0f);
    // The ad is optional: without an ads service the pause panel still opens.
    if (AdsManager* ads = adsObject.get()) ads->ShowInterstitialAd();
    Show(PausePanel, true, "PausePanel");
}

void UIManager::OnPressResume() {
    engine::Time::SetTimeScale(1.0f);
    Show(PausePanel, false, "PausePanel");
}

void UIManager::OnPressHome() {
    // Without the ads service nothing else would undo a pause in the next scene.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(static_cast<int>(ScenesInGame::Menus));
}

void UIManager::OnPressRestart() {
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(static_cast<int>(ScenesInGame::Gameplay));
}

void UIManager::OnPressOK_MissionStatement() {
    // Either text may be the one on screen, so both are hidden and the mode need not be known
    // here.
    Show(MissionStatement, false, "MissionStatement");
    Show(MissionStatement2, false, "MissionStatement2");
}
