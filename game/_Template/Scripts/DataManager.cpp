/*
 * Gives the game typed access to the saved profile, with each getter and setter going straight to
 * the preferences store. Some keys are fixed, while others are built at the moment of the call
 * from the selected mode, the store's pack index or the garage's vehicle index. Those selections
 * must therefore be made before the values that depend on them are read or written. The coin and
 * volume setters also raise events so that listeners can follow.
 */
#include "_Template/Scripts/DataManager.h"

#include <algorithm>
#include <cstdio>

#include "_Template/Scripts/StoreHandler.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"

using engine::Preferences;

engine::Ref<DataManager> DataManager::instance;

DataManager* DataManager::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<DataManager>();
    return instance.get();
}

void DataManager::Awake() {
    // The latest profile to wake replaces an earlier one as the live instance.
    instance = this;
    DontDestroyOnLoad(gameObject());
}

int DataManager::Coins() const {
    return Preferences::GetInt("Coins", 0);
}
void DataManager::SetCoins(int value) {
    // The write comes first because listeners such as UIManager::RefreshCoins read the balance
    // back from the store.
    Preferences::SetInt("Coins", value);
    coinUpdateDelegate.Invoke();
}

int DataManager::AdsCountForRemoveAds() const {
    return Preferences::GetInt("AdsCountRemoveAds", 0);
}
void DataManager::SetAdsCountForRemoveAds(int value) {
    Preferences::SetInt("AdsCountRemoveAds", value);
}

int DataManager::SoundOnOff() const {
    return Preferences::GetInt("SoundOnOff", 1);
}
void DataManager::SetSoundOnOff(int value) {
    Preferences::SetInt("SoundOnOff", value);
}

float DataManager::MusicVolume() const {
    return Preferences::GetFloat("music", 0.7f);
}
void DataManager::SetMusicVolume(float value) {
    Preferences::SetFloat("music", value);
    musicDelegate.Invoke(value);
}

float DataManager::SFXVolume() const {
    return Preferences::GetFloat("sfx", 1.0f);
}
void DataManager::SetSFXVolume(float value) {
    Preferences::SetFloat("sfx", value);
    soundDelegate.Invoke(value);
}

int DataManager::SelectedControl() const {
    return Preferences::GetInt("SelectedControl", 1);
}
void DataManager::SetSelectedControl(int value) {
    Preferences::SetInt("SelectedControl", value);
}

int DataManager::SelectedGraphics() const {
    return Preferences::GetInt("SelectedGraphics", 2);
}
void DataManager::SetSelectedGraphics(int value) {
    Preferences::SetInt("SelectedGraphics", value);
}

namespace {
/// The store's pack index; the store sets its static when it wakes.
StoreHandler* Store(const char* use) {
    // Unlike Garage, this does not search the scene: while the static is empty, reads give 0 and
    // writes are dropped.
    StoreHandler* store = StoreHandler::Instance.get();
    if (!store) engine::Debug::LogError(std::string("DataManager: no StoreHandler for ") + use);
    return store;
}

/// The garage's current vehicle; looked up once when its static is empty.
VehicleSelection* Garage(const char* use) {
    if (!VehicleSelection::Instance)
        VehicleSelection::Instance = engine::Object::FindObjectOfType<VehicleSelection>();
    VehicleSelection* garage = VehicleSelection::Instance.get();
    if (!garage)
        engine::Debug::LogError(std::string("DataManager: no VehicleSelection for ") + use);
    return garage;
}
}  // namespace

int DataManager::NoOfAdsSelectedStorPack() const {
    StoreHandler* store = Store("NoOfAdsSelectedStorPack");
    // With packIndex 3 the key is pack3, so the same call reads another counter once the store
    // moves to another pack.
    return store ? Preferences::GetInt("pack" + std::to_string(store->packIndex), 0) : 0;
}
void DataManager::SetNoOfAdsSelectedStorPack(int value) {
    if (StoreHandler* store = Store("NoOfAdsSelectedStorPack"))
        Preferences::SetInt("pack" + std::to_string(store->packIndex), value);
}

int DataManager::SelectedMode() const {
    return Preferences::GetInt("selectedMode", 0);
}
void DataManager::SetSelectedMode(int value) {
    Preferences::SetInt("selectedMode", value);
}

// Mode 2 with the suffix Level gives Mode2Level, length 10. The result converts to a view of its
// own buffer, so it can be passed straight to a preferences call, where the temporary lives until
// the call ends; a view kept longer would dangle.
DataManager::ModeKeyText DataManager::ModeKey(const char* suffix) const {
    ModeKeyText key;
    const int written =
        std::snprintf(key.text, sizeof(key.text), "Mode%d%s", SelectedMode(), suffix);
    // snprintf returns the length the whole text needed, or a negative value on failure. The clamp
    // to 0 to 63 keeps the view inside the buffer and short of the terminator.
    key.length = std::clamp(written, 0, static_cast<int>(sizeof(key.text)) - 1);
    return key;
}

int DataManager::SelectedLevel() const {
    return Preferences::GetInt(ModeKey("Level"), 0);
}
void DataManager::SetSelectedLevel(int value) {
    // Choosing level 5 in mode 1 writes under Mode1Level and leaves the level stored for mode 0
    // alone.
    Preferences::SetInt(ModeKey("Level"), value);
}

int DataManager::UnlockedLevels() const {
    return Preferences::GetInt(ModeKey("UnlockLevels"), 0);
}
void DataManager::SetUnlockedLevels(int value) {
    Preferences::SetInt(ModeKey("UnlockLevels"), value);
}

int DataManager::AdsCountForUnlockLevels() const {
    return Preferences::GetInt(ModeKey("AdsCountForUnlockLevels"), 0);
}
void DataManager::SetAdsCountForUnlockLevels(int value) {
    Preferences::SetInt(ModeKey("AdsCountForUnlockLevels"), value);
}

int DataManager::SelectedCar() const {
    return Preferences::GetInt("SelectedCar", 0);
}
void DataManager::SetSelectedCar(int value) {
    Preferences::SetInt("SelectedCar", value);
}

int DataManager::UnlockedCar() const {
    VehicleSelection* garage = Garage("UnlockedCar");
    // Without a garage the vehicle reads as locked, the same 0 that a car never unlocked gives.
    return garage ? Preferences::GetInt("UnlockCar" + std::to_string(garage->vehicleIndex), 0) : 0;
}
void DataManager::SetUnlockedCar(int value) {
    if (VehicleSelection* garage = Garage("UnlockedCar"))
        Preferences::SetInt("UnlockCar" + std::to_string(garage->vehicleIndex), value);
}

int DataManager::AdsCountForUnlockVehicles() const {
    return Preferences::GetInt("AdsCountForUnlockVehicles", 0);
}
void DataManager::SetAdsCountForUnlockVehicles(int value) {
    Preferences::SetInt("AdsCountForUnlockVehicles", value);
}
