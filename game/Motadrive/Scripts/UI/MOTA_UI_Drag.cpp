/*
 * Forwards drags to one of two cameras: the assigned one when flagged as the main menu's,
 * otherwise the active player camera, looked up again on each event.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_Drag.h"

#include "engine/core/Debug.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Scripts/CustomCamera.h"

void MOTA_UI_Drag::OnDrag(engine::PointerEventData& data) {
    if (isMainMenu) {
        if (CustomCamera* camera = myCamera.get())
            camera->OnDrag(data);
        else
            engine::Debug::LogError("MOTA_UI_Drag: the main menu's drag area has no camera");
        return;
    }
    if (MOTA_Camera* camera = MOTA_SceneManager::Instance()->activePlayerCamera.get()) {
        camera->OnDrag(data);
        // Set on each drag event and cleared by OnEndDrag, so it stays true while the finger rests
        // mid-drag.
        camera->orbitHolding = true;
    }
}

void MOTA_UI_Drag::OnEndDrag(engine::PointerEventData&) {
    if (isMainMenu) return;
    if (MOTA_Camera* camera = MOTA_SceneManager::Instance()->activePlayerCamera.get())
        camera->orbitHolding = false;
}
