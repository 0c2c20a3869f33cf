/*
 * Applies the stored graphics level and then opens the menus once the loading bar has filled, or
 * at once when there is no bar.
 */
#include "_Template/Scripts/SplashLoading.h"

#include "Scripts/ScenesInGame.h"
#include "_Template/Scripts/DataManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/QualitySettings.h"

void SplashLoading::Start() {
    if (const DataManager* profile = DataManager::Instance())
        engine::QualitySettings::SetQualityLevel(profile->SelectedGraphics(), true);
    else
        engine::Debug::LogError("SplashLoading: no DataManager; the graphics level stays as it is");
    // Shared by both ways out; it captures nothing, so it does not depend on this object's
    // lifetime.
    auto loadMenus = [] { engine::SceneManager::LoadScene(static_cast<int>(ScenesInGame::Menus)); };
    engine::Image* bar = loading.get();
    if (!bar) {
        engine::Debug::LogError("SplashLoading: no loading bar; the menus load at once");
        loadMenus();
        return;
    }
    // Emptied first so the tween covers the full range.
    bar->SetFillAmount(0.0f);
    engine::Tweens::FillAmount(bar, 1.0f, loadingTimeDelay)->OnComplete(this, loadMenus);
}
