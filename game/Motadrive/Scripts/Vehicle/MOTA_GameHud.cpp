/*
 * Reads the HUD's static at each call and logs a missing HUD once per absence, since finding it
 * again re-arms the error line.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_GameHud.h"

#include "engine/core/Debug.h"

#include "Scripts/UIScripts/UIManager.h"

void MOTA_GameHud::Find() {
    UIManager::Instance();
}

UIManager* MOTA_GameHud::Get(const char* what) {
    if (UIManager* hud = UIManager::instance.get()) {
        reported_ = false;
        return hud;
    }
    if (!reported_) {
        engine::Debug::LogError(user_ + ": there is no gameplay HUD; " + what + " skipped");
        reported_ = true;
    }
    return nullptr;
}
