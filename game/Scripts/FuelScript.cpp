#include "Scripts/FuelScript.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

#include "AdsData/AdsManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UIScripts/UIManager.h"

void FuelScript::Start() {
    if (GameManager* setUp = GameManager::Instance()) bus = setUp->playerBus;
    adsManager = engine::Object::FindObjectOfType<AdsManager>();
}

void FuelScript::ClosePanel() {
    gameObject()->SetActive(false);
    if (UIManager* hud = UIManager::Instance())
        hud->ShowFailurePanel();
    else
        engine::Debug::LogError("FuelScript: no HUD to show the failure panel");
}
