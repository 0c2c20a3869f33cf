/*
 * Checks how the profile component maps its properties to the preferences store: defaults, key
 * texts, value types and change notifications. Part of the keys are built from other state, namely
 * the stored mode, the garage's vehicle index and the store's pack index, so tests set that state
 * before they read or write such a property. Each test begins with an empty store and a new
 * profile.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Database.h"
#include "StoreWorldTest.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/StoreHandler.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/data/Preferences.h"

using namespace engine;

namespace {

class ProfileTest : public testing_support::StoreWorldTest {
  protected:
    void SetUp() override {
        StoreWorldTest::SetUp();
        profile = GameObject::Create("Profile")->AddComponent<DataManager>();
    }
    DataManager* profile = nullptr;
};

TEST_F(ProfileTest, FirstRunReadsEveryDefaultWithoutWritingKeys) {
    auto* garage = GameObject::Create("Garage")->AddComponent<VehicleSelection>();
    auto* store = GameObject::Create("Store")->AddComponent<StoreHandler>();
    // Non-zero indexes make the keys under test UnlockCar3 and pack1, which the absence check at
    // the end names.
    garage->vehicleIndex = 3;
    store->packIndex = 1;
    EXPECT_EQ(profile->Coins(), 0);
    EXPECT_EQ(profile->SoundOnOff(), 1);
    EXPECT_FLOAT_EQ(profile->MusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(profile->SFXVolume(), 1.0f);
    EXPECT_EQ(profile->SelectedControl(), 1);
    EXPECT_EQ(profile->SelectedGraphics(), 2);
    EXPECT_EQ(profile->SelectedMode(), 0);
    EXPECT_EQ(profile->SelectedLevel(), 0);
    EXPECT_EQ(profile->UnlockedLevels(), 0);
    EXPECT_EQ(profile->AdsCountForUnlockLevels(), 0);
    EXPECT_EQ(profile->SelectedCar(), 0);
    EXPECT_EQ(profile->UnlockedCar(), 0);
    EXPECT_EQ(profile->AdsCountForUnlockVehicles(), 0);
    EXPECT_EQ(profile->AdsCountForRemoveAds(), 0);
    EXPECT_EQ(profile->NoOfAdsSelectedStorPack(), 0);
    // A returned default looks the same as a stored one, so only a key lookup shows that the reads
    // above wrote nothing.
    for (const char* key : {"Coins", "SoundOnOff", "music", "sfx", "selectedMode", "Mode0Level",
                            "UnlockCar3", "pack1"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(ProfileTest, KeysAreTheStoredTexts) {
    auto* garage = GameObject::Create("Garage")->AddComponent<VehicleSelection>();
    auto* store = GameObject::Create("Store")->AddComponent<StoreHandler>();
    // The mode comes first because the per-mode setters put the stored mode into their key: with
    // mode 2 the level goes to Mode2Level.
    profile->SetSelectedMode(2);
    profile->SetSelectedLevel(5);
    profile->SetUnlockedLevels(4);
    profile->SetAdsCountForUnlockLevels(1);
    // The unlock flag has no index argument; the garage's current vehicle picks the key, here
    // UnlockCar7.
    garage->vehicleIndex = 7;
    profile->SetUnlockedCar(1);
    store->packIndex = 2;
    profile->SetNoOfAdsSelectedStorPack(3);
    profile->SetAdsCountForRemoveAds(6);
    profile->SetMusicVolume(0.25f);
    EXPECT_EQ(Preferences::GetInt("selectedMode"), 2);
    EXPECT_EQ(Preferences::GetInt("Mode2Level"), 5);
    EXPECT_EQ(Preferences::GetInt("Mode2UnlockLevels"), 4);
    EXPECT_EQ(Preferences::GetInt("Mode2AdsCountForUnlockLevels"), 1);
    EXPECT_EQ(Preferences::GetInt("UnlockCar7"), 1);
    EXPECT_EQ(Preferences::GetInt("pack2"), 3);
    EXPECT_EQ(Preferences::GetInt("AdsCountRemoveAds"), 6);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("music"), 0.25f);
}

/// Every property lands under its exact key and with its type: an int key read as a float (or
/// the reverse) gives the default, so a wrong type shows as well as a wrong text.
TEST_F(ProfileTest, EveryPropertyIsStoredUnderItsKeyWithItsType) {
    auto* garage = GameObject::Create("Garage")->AddComponent<VehicleSelection>();
    auto* store = GameObject::Create("Store")->AddComponent<StoreHandler>();
    garage->vehicleIndex = 4;
    store->packIndex = 5;
    // Vehicle 4, pack 5 and mode 3 all differ, so a key built from the wrong one of them does not
    // match its row.
    profile->SetSelectedMode(3);
    struct Case {
        const char* key;
        // The write is kept as a callable so that the loop can first check that the key is absent.
        // The lambdas that use the profile capture by reference and run before the test's locals
        // go away.
        std::function<void()> write;
        bool isFloat;
    };
    const Case cases[] = {
        {"Coins", [&] { profile->SetCoins(17); }, false},
        {"AdsCountRemoveAds", [&] { profile->SetAdsCountForRemoveAds(17); }, false},
        {"SoundOnOff", [&] { profile->SetSoundOnOff(17); }, false},
        {"music", [&] { profile->SetMusicVolume(17); }, true},
        {"sfx", [&] { profile->SetSFXVolume(17); }, true},
        {"SelectedControl", [&] { profile->SetSelectedControl(17); }, false},
        {"SelectedGraphics", [&] { profile->SetSelectedGraphics(17); }, false},
        {"pack5", [&] { profile->SetNoOfAdsSelectedStorPack(17); }, false},
        {"Mode3Level", [&] { profile->SetSelectedLevel(17); }, false},
        {"Mode3UnlockLevels", [&] { profile->SetUnlockedLevels(17); }, false},
        {"Mode3AdsCountForUnlockLevels", [&] { profile->SetAdsCountForUnlockLevels(17); }, false},
        {"SelectedCar", [&] { profile->SetSelectedCar(17); }, false},
        {"UnlockCar4", [&] { profile->SetUnlockedCar(17); }, false},
        {"AdsCountForUnlockVehicles", [&] { profile->SetAdsCountForUnlockVehicles(17); }, false},
        {"Bank", [] { Database::SetBank(17); }, false},
        {"IsIsFirstTime", [] { Database::SetIsFirstTime(17); }, false},
        {"CurrentLvl", [] { Database::SetCurrentLevelNumber(17); }, false},
        {"CurrentBus", [] { Database::SetCurrentBusNumber(17); }, false},
        {"MaxLvl", [] { Database::SetMaxLevel(17); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Also catches an earlier row that wrote this key by mistake, which would make the checks
        // after the write meaningless.
        ASSERT_FALSE(Preferences::HasKey(c.key));
        c.write();
        // -1 stands for "not found as this type". After 17 is written, Coins reads 17 as an int
        // and -1 as a float, while music reads the other way round.
        EXPECT_EQ(Preferences::GetInt(c.key, -1), c.isFloat ? -1 : 17);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(c.key, -1.0f), c.isFloat ? 17.0f : -1.0f);
    }
    // The mode has no row of its own because the Mode3 rows need it to stay at 3 throughout the
    // loop.
    EXPECT_EQ(Preferences::GetInt("selectedMode", -1), 3);
    EXPECT_EQ(log.Errors(), 0);
}

// Level 3 is stored for mode 0, the default. Mode 2 has no level yet and reads 0, and the 9
// written there leaves mode 0's 3 in place.
TEST_F(ProfileTest, PerModeKeysFollowTheStoredMode) {
    profile->SetSelectedLevel(3);
    profile->SetSelectedMode(2);
    EXPECT_EQ(profile->SelectedLevel(), 0);
    profile->SetSelectedLevel(9);
    profile->SetSelectedMode(0);
    EXPECT_EQ(profile->SelectedLevel(), 3);
}

TEST_F(ProfileTest, UnlockFlagReadsTheGaragesCurrentVehicle) {
    auto* garage = GameObject::Create("Garage")->AddComponent<VehicleSelection>();
    garage->vehicleIndex = 1;
    profile->SetUnlockedCar(1);
    garage->vehicleIndex = 2;
    // Vehicle 2 was never unlocked, so its own key is missing and the default 0 comes back,
    // although vehicle 1 is open.
    EXPECT_EQ(profile->UnlockedCar(), 0);
    garage->vehicleIndex = 1;
    EXPECT_EQ(profile->UnlockedCar(), 1);
}

TEST_F(ProfileTest, MissingGarageOrStoreIsAnErrorAndNoWrite) {
    EXPECT_EQ(profile->UnlockedCar(), 0);
    profile->SetUnlockedCar(1);
    EXPECT_EQ(profile->NoOfAdsSelectedStorPack(), 0);
    profile->SetNoOfAdsSelectedStorPack(4);
    // Two reads and two writes, each logging one error. The reads fall back to 0.
    EXPECT_EQ(log.Errors(), 4);
    EXPECT_FALSE(Preferences::HasKey("UnlockCar0"));
    EXPECT_FALSE(Preferences::HasKey("pack0"));
}

TEST_F(ProfileTest, NotificationsComeAfterTheWriteOncePerWrite) {
    // The coin and music handlers read the value back through the profile, so they see the new
    // value only if the store was written before the notification went out.
    struct Counter : Behaviour {
        int coins = 0, music = 0, sound = 0;
        float seen = -1;
        DataManager* profile = nullptr;
        void OnCoins() {
            ++coins;
            seen = static_cast<float>(profile->Coins());
        }
        void OnMusic(float v) {
            ++music;
            seen = profile->MusicVolume();
            EXPECT_FLOAT_EQ(v, seen);
        }
        void OnSound(float) { ++sound; }
    };
    auto* c = GameObject::Create("Listener")->AddComponent<Counter>();
    c->profile = profile;
    profile->coinUpdateDelegate.Add(c, &Counter::OnCoins);
    profile->musicDelegate.Add(c, &Counter::OnMusic);
    profile->soundDelegate.Add(c, &Counter::OnSound);
    profile->SetCoins(50);
    EXPECT_FLOAT_EQ(c->seen, 50);
    profile->SetCoins(50);
    EXPECT_EQ(c->coins, 2) << "an unchanged value still notifies";
    // Music and effects notify separately: a music change must leave the sound count at 0, and the
    // effects change after it must leave the music count at 1.
    profile->SetMusicVolume(0.3f);
    EXPECT_EQ(c->music, 1);
    EXPECT_EQ(c->sound, 0);
    profile->SetSFXVolume(0.1f);
    EXPECT_EQ(c->sound, 1);
    EXPECT_EQ(c->music, 1);
}

TEST_F(ProfileTest, InstanceSurvivesSceneLoadsAndIsFoundWhenEmpty) {
    SceneManager::AddScene(1, "Menus", [] {});
    EXPECT_EQ(DataManager::Instance(), profile);
    // Emptying the static reference forces the next call to search for the component instead of
    // returning the remembered one.
    DataManager::instance.reset();
    EXPECT_EQ(DataManager::Instance(), profile) << "looked up in the scene";
    SceneManager::LoadScene(1);
    // The frame lets the scene change take effect before the profile is looked up again.
    world.Frame();
    EXPECT_EQ(DataManager::Instance(), profile);
}

}  // namespace
