/*
 * Finds the showroom camera once in Awake and passes each drag to it; with none found, drags do
 * nothing.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_MobileDrag.h"

#include "engine/core/Object.h"

#include "Motadrive/Scripts/Camera/MOTA_ShowroomCamera.h"

void MOTA_UI_MobileDrag::Awake() {
    showroomCamera = engine::Object::FindObjectOfType<MOTA_ShowroomCamera>(true);
}

void MOTA_UI_MobileDrag::OnDrag(engine::PointerEventData& data) {
    if (MOTA_ShowroomCamera* camera = showroomCamera.get()) camera->OnDrag(data);
}
