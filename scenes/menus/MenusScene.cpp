/*
 * Builds the menus scene in one pass. The profile, sprites, event system and sound come first,
 * then the UiPanelManager, which each panel except the loading one receives by reference so that
 * its buttons can call back into it. The coin bar, daily reward and message popup follow once the
 * panels are listed.
 */
#include "menus/MenusScene.h"

#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/MenuSoundManager.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "menus/MenuPanels.h"
#include "menus/MenuSprites.h"

namespace scenes {

namespace {
constexpr int kRemoveAdsVideos = 5;
constexpr const char* kMoreGamesLink = "https://apps.example.com/store/developer?id=busroute";

/// The menus normally meet the profile from the launcher; opened on their own they bring one.
void EnsureProfile() {
    if (!DataManager::Instance())
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
}

void BuildSound() {
    engine::GameObject* object = engine::GameObject::Create("MenuSoundManager");
    auto* sound = object->AddComponent<MenuSoundManager>();
    // Music and effects each get a source on a child object of their own, so one can be changed
    // without touching the other.
    sound->bgMusicAudioSource = engine::GameObject::Create("Music", object->transform())
                                    ->AddComponent<engine::AudioSource>();
    sound->sfxAudioSource = engine::GameObject::Create("Effects", object->transform())
                                ->AddComponent<engine::AudioSource>();
}
}  // namespace

void BuildMenusScene() {
    EnsureProfile();
    menu::RegisterMenuSprites();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    BuildSound();

    auto* navigator = engine::GameObject::Create("UiPanelManager")->AddComponent<UiPanelManager>();
    navigator->noOfAdsToRemoveAds = kRemoveAdsVideos;
    navigator->moreGamesLink = kMoreGamesLink;
    // Built ahead of the list because the main panel takes the store's object.
    engine::GameObject* store = menu::BuildStore();
    // Braces evaluate left to right, so the panels are also created in list order, from exit at
    // index 0 and main at 1 to loading at 6.
    navigator->uiPanels = {
        menu::BuildExitPanel(*navigator),  menu::BuildMainPanel(*navigator, store),
        menu::BuildModePanel(*navigator),  menu::BuildGaragePanel(*navigator),
        menu::BuildLevelPanel(*navigator), menu::BuildSettingsPanel(*navigator),
        menu::BuildLoadingPanel()};
    // BuildStore returns its canvas object active; its StoreHandler sits on a separate object,
    // which this call leaves awake.
    store->SetActive(false);
    menu::BuildCoinBar(*navigator);
    menu::BuildDailyReward();
    menu::BuildMessagePopup();
}

}  // namespace scenes
