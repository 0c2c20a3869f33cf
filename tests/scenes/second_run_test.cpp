/*
 * Plays the game twice in one test to show that progress and settings survive a restart. The first
 * run sets volumes, a key binding and a paint colour while buying a bus and finishing a level;
 * after the relaunch, the second run checks each of them in the menus or on the bus. The stored
 * data is the only link meant to join the two runs, so state that outlives the relaunch in memory
 * has to be cleared by hand.
 */
#include "PlaythroughTest.h"

#include <string>

#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_InputActions.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_PaintManager.h"
#include "_Template/Scripts/MenuSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

using namespace engine;

namespace playthrough_test {

namespace {

const Color kPaint{0.1f, 0.8f, 0.3f, 1.0f};
// Differs from the effects volume, so a mix-up of the two settings would show.
constexpr float kMusic = 0.25f;
constexpr float kEffects = 0.5f;

// Null while the actions or their asset are not there.
InputAction* Throttle() {
    MOTA_InputActions* actions = MOTA_InputActions::Instance();
    return actions && actions->inputActions ? actions->inputActions->FindAction("Vehicle/Throttle")
                                            : nullptr;
}

// Passes a null bus on as null, so the caller's assertion reports it instead of a crash.
MOTA_Customizer* BusCustomizer(BusController* bus) {
    return bus ? bus->GetComponentInChildren<MOTA_Customizer>() : nullptr;
}

TEST_F(PlaythroughTest, ASecondRunStartsFromWhatTheFirstStored) {
    // First run: the plain walk, with the volumes set, the throttle moved to K and the bus
    // painted on the way.
    StartGame();
    ClaimDailyReward();
    data->SetMusicVolume(kMusic);
    data->SetSFXVolume(kEffects);
    BuyBusAndOpenLevels("Bus Stops");
    ASSERT_TRUE(PlayLevel(0));
    StartTheBus();
    // The rebind panel's result; the vehicle scene manager stores it when the scene ends.
    Throttle()->ApplyBindingOverride(0, "<Keyboard>/k");
    ASSERT_EQ(Throttle()->bindings()[0].effectivePath(), "<Keyboard>/k");
    auto* painter = bus->GetComponentInChildren<MOTA_VehicleUpgrade_PaintManager>(true);
    ASSERT_NE(painter, nullptr);
    painter->Paint(kPaint);
    DriveTheRoute();
    CompleteAndGoHome();
    // Read once the level is finished and the game is back home, so it is the total the first run
    // ended with.
    const int coins = data->Coins();

    // Second run: a new process knows only the data directory.
    Relaunch();
    // The input asset outlives the relaunch and would still carry the K binding. Clearing it
    // before the game starts means the later check passes only if the binding came back from
    // storage.
    Throttle()->RemoveAllBindingOverrides();
    StartGame();
    EXPECT_EQ(UiPanelManager::Instance->coinsUiText->text(), std::to_string(coins));
    EXPECT_EQ(data->Coins(), coins);
    ASSERT_NE(MenuSoundManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(MenuSoundManager::Instance()->bgMusicAudioSource->volume(), kMusic);
    EXPECT_FLOAT_EQ(data->SFXVolume(), kEffects);
    ASSERT_TRUE(Click("MainPanel/Play"));
    ASSERT_TRUE(Click("ModePanel/Bus Stops"));
    ASSERT_TRUE(Click("GaragePanel/VehiclesPanel/GoOn/Levels"));
    WaitForAdOverlay();
    RunFor(0.5f);
    EXPECT_EQ(data->SelectedCar(), 1) << "the garage opens at the bus bought and chosen";
    // Starts false, so a list without the second level's entry fails as well. Indices count from
    // zero: finishing level 0 must have unlocked entry 1.
    bool levelTwoOpen = false;
    for (const auto& item : ListManager::Instance->listItems)
        if (item->entryIndex == 1) levelTwoOpen = !item->lockImage->activeSelf();
    EXPECT_TRUE(levelTwoOpen);
    ASSERT_TRUE(PlayLevel(1));
    StartTheBus();
    EXPECT_EQ(bus->gameObject()->name, "Metro Link");
    EXPECT_EQ(Throttle()->bindings()[0].effectivePath(), "<Keyboard>/k");
    ASSERT_NE(BusCustomizer(bus), nullptr);
    EXPECT_EQ(BusCustomizer(bus)->GetLoadout()->paint, kPaint);
    EXPECT_EQ(log.Errors(), 0);
    Throttle()->RemoveAllBindingOverrides();  // the asset lives for the whole test program
}

}  // namespace

}  // namespace playthrough_test
