#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The player profile. Holds no copy of any value: every property reads the preferences
/// store at each get and writes it at once at each set. The object survives scene loads.
class DataManager : public engine::Behaviour {
  public:
    using CoinUpdateDelegate = engine::Event<>;
    using SoundMusicDelegate = engine::Event<float>;

    static engine::Ref<DataManager> instance;
    CoinUpdateDelegate coinUpdateDelegate;
    SoundMusicDelegate soundDelegate;
    SoundMusicDelegate musicDelegate;

    /// The live profile, else the scene's first one (stored); empty when there is none.
    static DataManager* Instance();

    void Awake() override;

    int Coins() const;
    void SetCoins(int value);  ///< raises coinUpdateDelegate after the write
    int AdsCountForRemoveAds() const;
    void SetAdsCountForRemoveAds(int value);
    int SoundOnOff() const;
    void SetSoundOnOff(int value);
    float MusicVolume() const;
    void SetMusicVolume(float value);  ///< raises musicDelegate after the write
    float SFXVolume() const;
    void SetSFXVolume(float value);  ///< raises soundDelegate after the write
    int SelectedControl() const;
    void SetSelectedControl(int value);
    int SelectedGraphics() const;
    void SetSelectedGraphics(int value);
    /// Counts under "pack" + the store's current pack index.
    int NoOfAdsSelectedStorPack() const;
    void SetNoOfAdsSelectedStorPack(int value);
    int SelectedMode() const;
    void SetSelectedMode(int value);
    int SelectedLevel() const;
    void SetSelectedLevel(int value);
    int UnlockedLevels() const;
    void SetUnlockedLevels(int value);
    int AdsCountForUnlockLevels() const;
    void SetAdsCountForUnlockLevels(int value);
    int SelectedCar() const;
    void SetSelectedCar(int value);
    /// 1 when the garage's current vehicle is unlocked, under "UnlockCar" + its index.
    int UnlockedCar() const;
    void SetUnlockedCar(int value);
    int AdsCountForUnlockVehicles() const;
    void SetAdsCountForUnlockVehicles(int value);

  private:
    /// "Mode" + the selected mode + a suffix, built in place: the level panels read these
    /// keys every frame.
    struct ModeKeyText {
        char text[64];
        int length;
        operator std::string_view() const { return {text, static_cast<std::size_t>(length)}; }
    };
    ModeKeyText ModeKey(const char* suffix) const;
};
